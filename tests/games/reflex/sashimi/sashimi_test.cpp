// The sashimi duel on its authored template: a strike on sashimi, other sushi and
// the bare table with the floor at 0, a caught piece scoring once, one strike a
// press however long held, strikes only while the table turns, the target with red
// first and both at it a draw, the revive, the continue offer once per set, the
// bot's stages and ray origin, the record's refusals and whole matches.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/reflex/sashimi/register.h"
#include "games/reflex/sashimi/sashimi.h"
#include "games/reflex/sashimi/sashimi_config.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"

namespace {

constexpr int kEntry = 32;
constexpr float kFrame = games_test::kFrame;
using Brimo::SashimiController;

class Sashimi : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/sashimi");
        RegisterSashimi(world());
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        MatchWorld::TearDown();
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false,
              const char* templ = "Sashimi") {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive(templ);
        ASSERT_NE(game, nullptr);
        ctl = SashimiController::Instance();
        ASSERT_NE(ctl, nullptr);
        table = ctl->table.get();
        red = ctl->redPlayer.get();
        blue = ctl->bluePlayer.get();
        bot = ctl->aIPlayer.get();
        ASSERT_TRUE(table && red && blue && bot);
    }
    // The table held still but taking strikes: piece 0 lies under blue's tips and
    // piece 3 under red's; `turned` puts both sides over the bare table.
    void HoldTable(bool turned = false) {
        table->StopAllRoutines();
        table->isRotate = true;
        table->rotateSpeed = 0.0f;
        table->transform().setLocalEulerAngles({0.0f, 0.0f, turned ? 30.0f : 0.0f});
        world().Frame(kFrame);
    }
    SashimiTarget* Piece(int i) { return table->refabSushi[static_cast<std::size_t>(i)].get(); }
    void Strike(SashimiPlayer* p) {
        p->PointDown();
        Frames(0.15f);
    }
    engine::Object* game = nullptr;
    SashimiController* ctl = nullptr;
    SashimiTableCircle* table = nullptr;
    SashimiPlayer* red = nullptr;
    SashimiPlayer* blue = nullptr;
    SashimiBot* bot = nullptr;
};

// Sashimi 2, other sushi 3, the bare table -1, never below 0.
TEST_F(Sashimi, AStrikeScoresThePieceUnderItOrCostsOneNeverBelowZero) {
    struct Case {
        const char* kind; // null: the bare table
        int before, after;
    };
    Play(true);
    for (const Case& c :
         {Case{"Sushi_Sashimi", 0, 2}, Case{"Sushi_Maki", 1, 4}, Case{"Sushi_Nigiri", 4, 7},
          Case{nullptr, 0, 0}, Case{nullptr, 1, 0}, Case{nullptr, 5, 4}}) {
        SCOPED_TRACE(std::string(c.kind ? c.kind : "table") + " from " + std::to_string(c.before));
        table->LayOut();
        HoldTable(!c.kind);
        if (c.kind)
            Piece(3)->Lay(c.kind);
        ctl->redScore = c.before;
        Strike(red);
        EXPECT_EQ(ctl->redScore, c.after);
        EXPECT_EQ(Reported(GamePlayer::P1), c.after);
    }
}

// A caught piece leaves the table for good: a second strike at once finds the
// bare table, and the piece is gone 0.5 s after the catch.
TEST_F(Sashimi, ACaughtPieceScoresOnceAndAPressStrikesOnce) {
    Play(true);
    HoldTable();
    Piece(0)->Lay("Sushi_Maki");
    const int finger = NextFinger();
    world().input().Push({finger, engine::PointerEvent::Down, {540.0f, 1500.0f}}); // held
    Frames(0.5f);
    EXPECT_EQ(blue->strikes, 1) << "a held press struck again";
    EXPECT_EQ(ctl->blueScore, 3);
    world().input().Push({finger, engine::PointerEvent::Up, {540.0f, 1500.0f}});
    world().Frame(kFrame);
    EXPECT_FALSE(Piece(0)->object().activeSelf());
    table->LayOut();
    HoldTable();
    Piece(0)->Lay("Sushi_Maki");
    Strike(blue);
    Strike(blue);
    EXPECT_EQ(ctl->blueScore, 3 + 3 - 1);
    EXPECT_EQ(blue->strikes, 3);
}

// The players read the table's flag every frame: a table slowing down or still
// takes no strike, and the press is not kept for later.
TEST_F(Sashimi, NoStrikeWhileTheTableIsNotTurning) {
    Play(true);
    HoldTable();
    table->isRotate = false;
    red->PointDown();
    Frames(0.3f);
    EXPECT_EQ(red->strikes, 0);
    table->isRotate = true;
    Frames(0.3f);
    EXPECT_EQ(red->strikes, 0);
    EXPECT_EQ(ctl->redScore, 0);
}

TEST_F(Sashimi, TheTargetDecidesRedFirstBothAtItDrawAndBlueOverTheBotOpensTheOffer) {
    struct Case {
        bool pvsP, reduce;
        int red, blue;
        GamePlayer result; // None: the offer
    };
    for (const Case& c :
         {Case{true, false, 15, 3, GamePlayer::P1}, Case{true, true, 7, 7, GamePlayer::Peace},
          Case{true, false, 16, 9, GamePlayer::P1}, Case{true, false, 2, 15, GamePlayer::P2},
          Case{false, false, 14, 15, GamePlayer::None},
          Case{false, false, 15, 15, GamePlayer::Peace}}) {
        SCOPED_TRACE(std::to_string(c.red) + ":" + std::to_string(c.blue));
        Play(c.pvsP, BotState::Easy, c.reduce);
        // The shell may put its own notice before a match; the count waits for it.
        ASSERT_TRUE(RunUntil([&] { return ctl->CountOver() && !ctl->Holding(); }, 60.0f));
        ctl->redScore = c.red;
        ctl->blueScore = c.blue;
        ctl->UpdateScore(true, 0);
        if (c.result == GamePlayer::None) {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(offers.size(), 1u);
            ASSERT_NE(Popup(), nullptr);
            Popup()->OnClickClose(); // declined: the bot's win, and time runs again
            world().Frame(kFrame);
        } else {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], c.result);
        }
        Leave(game);
    }
}

TEST_F(Sashimi, AReviveClearsOnlyTheBotAndItCanReachTheTargetAgain) {
    Play(false, BotState::Hard);
    ASSERT_TRUE(RunUntil([&] { return ctl->CountOver(); }, 6.0f));
    ctl->redScore = 5;
    ctl->blueScore = ctl->maxScore - 1;
    ctl->UpdateScore(false, 2);
    ASSERT_EQ(offers.size(), 1u);
    ctl->UpdateScore(true, 2); // held behind the offer
    EXPECT_EQ(ctl->redScore, 5);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    EXPECT_EQ(ctl->blueScore, 0);
    EXPECT_EQ(ctl->redScore, 5);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    ctl->blueScore = ctl->maxScore - 1;
    ctl->UpdateScore(false, 3);
    EXPECT_EQ(offers.size(), 2u);
}

// Strikes count during the count but nothing is won before it ends; after the
// end no strike scores and the table stops.
TEST_F(Sashimi, NoWinBeforeTheCountEndsAndNothingCountsAfterTheEnd) {
    Play(true, BotState::Easy, true);
    ASSERT_FALSE(ctl->CountOver());
    HoldTable();
    Piece(3)->Lay("Sushi_Maki");
    ctl->redScore = ctl->maxScore - 1;
    Strike(red);
    EXPECT_EQ(ctl->redScore, ctl->maxScore + 2);
    EXPECT_TRUE(results.empty()) << "won during the count";
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 8.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
    const int score = ctl->redScore;
    table->LayOut();
    HoldTable();
    Strike(red);
    EXPECT_EQ(ctl->redScore, score);
    EXPECT_EQ(red->strikes, 1);
    EXPECT_EQ(results.size(), 1u);
}

// The +3 of the offer carries red past the target and wins at once.
TEST_F(Sashimi, ThreeBonusPointsCanWinAtOnce) {
    Play(false);
    ASSERT_TRUE(RunUntil([&] { return ctl->CountOver(); }, 6.0f));
    ctl->redScore = ctl->maxScore - 1;
    ctl->AddThreePoints();
    EXPECT_EQ(ctl->redScore, ctl->maxScore + 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P1);
}

// From the second set on the offer opens once, slows time and waits; the +3 button
// shows in a bot match only; Continue lays out the next set and the table turns.
TEST_F(Sashimi, TheContinueOfferOpensOncePerSetFromTheSecondSet) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP);
        Play(pvsP);
        table->adsCustom = false;
        EXPECT_EQ(table->step, 1);
        EXPECT_EQ(table->offers, 0);
        for (const auto& h : table->refabSushi)
            h->object().SetActive(false); // the first set eaten
        ASSERT_TRUE(RunUntil([&] { return table->offerOpen; }, 3.0f));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
        EXPECT_TRUE(table->ButtonContinue->activeSelf());
        EXPECT_EQ(table->ButtonContinueWith3Point->activeSelf(), !pvsP);
        Frames(250.0f); // 2.5 s of slowed play: the watch would have come round again
        EXPECT_EQ(table->offers, 1);
        EXPECT_EQ(table->step, 2);
        table->ContinueOnClick();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(table->ButtonContinue->activeSelf());
        EXPECT_TRUE(Piece(0)->Open());
        Frames(0.8f);
        EXPECT_TRUE(table->isRotate);
        EXPECT_FLOAT_EQ(table->rotateSpeed, 420.0f);
        Leave(game);
    }
}

// The stages set the ray's side offset from the origin as it was authored (read
// when the bot wakes), and its waits; any other stage changes nothing.
TEST_F(Sashimi, TheBotsStageSetsItsRayFromTheAuthoredOrigin) {
    world().RegisterTemplate("SashimiShifted", [](engine::World& w, engine::Object& root) {
        SashimiConfig c = SashimiConfig::Load();
        c.rayOrigin = {1.0f, 4.3f};
        BuildSashimi(w, root, c);
    });
    struct Case {
        int stage;
        float x, time, minTime, maxTime;
    };
    for (const Case& c : {Case{1, 0.15f, 0.04f, 0.6f, 0.8f}, Case{2, 0.75f, 0.02f, 0.6f, 0.8f},
                          Case{3, 1.75f, 0.01f, 0.4f, 0.6f}, Case{0, 1.75f, 0.01f, 0.4f, 0.6f},
                          Case{4, 1.75f, 0.01f, 0.4f, 0.6f}}) {
        SCOPED_TRACE(c.stage);
        if (c.stage == 1)
            Play(true, BotState::Easy, false, "SashimiShifted");
        if (c.stage == 1) {
            EXPECT_FLOAT_EQ(bot->x, 1.0f);
        }
        bot->SetBot(c.stage);
        EXPECT_FLOAT_EQ(bot->posRaycast.x, c.x);
        EXPECT_FLOAT_EQ(bot->time, c.time);
        EXPECT_FLOAT_EQ(bot->minTime, c.minTime);
        EXPECT_FLOAT_EQ(bot->maxTime, c.maxTime);
    }
}

TEST_F(Sashimi, TheBotSnapsOnlyWhenItsRayMeetsAPiece) {
    Play(false, BotState::Normal);
    HoldTable(true); // nothing under the ray
    EXPECT_EQ(bot->RayHit(), nullptr);
    HoldTable(false);
    bot->posRaycast.x = 0.0f;
    EXPECT_EQ(bot->RayHit(), Piece(0));
    ASSERT_TRUE(RunUntil([&] { return bot->strikes > 0; }, 6.0f));
    EXPECT_GT(ctl->blueScore, 0);
}

TEST(SashimiRecord, ABrokenRecordKeepsDefaultsOrRefusesToStart) {
    using Case = games_test::RecordCase<SashimiConfig>;
    const Case cases[] = {
        {R"({"sushiCount": 8})", "", false,
         [](const SashimiConfig& c) { return c.sushiCount == 8; }},
        {R"({"sushiCount": 0})", "sushiCount", false,
         [](const SashimiConfig& c) { return c.sushiCount == 6; }},
        {R"({"sushi": []})", "sushi", true, nullptr},
        {R"({"sushi": ["Sushi_Maki", "Sushi_Maki"]})", "", true, nullptr},
        {R"(17)", "", true, nullptr},
    };
    games_test::CheckRecordCases<SashimiConfig>("Sashimi", cases);
}

// Whole shorter matches: the bot against random fingers at each level and seed,
// and two sets of random fingers, with the offers pressed by the fingers themselves.
TEST_F(Sashimi, MatchesAgainstRandomFingersPlayToAResult) {
    const std::vector<engine::ScreenRect> redHalf{engine::ScreenRect{{0, 0}, {1080, 960}}};
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(static_cast<int>(level)) + "/" + std::to_string(seed));
            engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
            Play(false, level, true);
            engine::Monkey monkey(seed, redHalf);
            PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
            ASSERT_EQ(results.size(), 1u);
            Leave(game);
        }
    }
    Play(true, BotState::Easy, true);
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
