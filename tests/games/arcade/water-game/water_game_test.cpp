// The water game on its real template: the pump push, the top-then-bottom rule
// of a basket pass (with stale timers), the basket each level shows, the target,
// the bot's held press, whole matches and the record's bad input.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/water-game/register.h"
#include "games/arcade/water-game/water_game_arena.h"
#include "games/arcade/water-game/water_game_balls.h"
#include "games/arcade/water-game/water_game_basket.h"
#include "games/arcade/water-game/water_game_button.h"
#include "games/arcade/water-game/water_game_config.h"
#include "games/arcade/water-game/water_game_manager.h"

#include "engine/physics2d/rigidbody2d.h"

#include <map>

namespace {

using games_test::kFrame;
using Zone = WaterGame_Ball::Zone;

// ---- the push ------------------------------------------------------------------

TEST(WaterGamePump, ThePushFollowsTheTankThePumpSpanAndTheMiddleLine) {
    struct Row {
        const char* what;
        bool blue;
        float ballX;
        bool inside, overMid;
        float outside;
        glm::vec2 want;
    };
    // Pump at x = 2; U 200, K 100, T 140, M 200.
    const Row rows[] = {
        {"red inside, right of the pump: thrown away",
         false,
         2.3f,
         true,
         false,
         0.0f,
         {30.0f, 200.0f}},
        {"red inside, left of the pump: thrown away",
         false,
         1.8f,
         true,
         false,
         0.0f,
         {-20.0f, 200.0f}},
        {"red outside, far half: pushed away", false, 4.0f, false, true, 1.5f, {140.0f, 133.33f}},
        {"red outside, near half: drawn in", false, 4.0f, false, false, 1.5f, {-140.0f, 133.33f}},
        {"red far off: a small lift", false, -6.0f, false, false, 7.5f, {140.0f, 26.67f}},
        {"red just outside the edge: lift limited",
         false,
         2.55f,
         false,
         false,
         0.05f,
         {-55.0f, 200.0f}},
        {"blue inside: drawn to the centre line", true, 2.3f, true, false, 0.0f, {-30.0f, -200.0f}},
        {"blue outside, pump half: drawn in", true, 4.0f, false, true, 1.5f, {-140.0f, -133.33f}},
        {"blue outside, far half: pushed away", true, 4.0f, false, false, 1.5f, {140.0f, -133.33f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PumpPushInput in;
        in.blue = r.blue;
        in.ballX = r.ballX;
        in.pumpX = 2.0f;
        in.inside = r.inside;
        in.overMid = r.overMid;
        in.outside = r.outside;
        const glm::vec2 got = PumpPush(in);
        EXPECT_NEAR(got.x, r.want.x, 0.01f);
        EXPECT_NEAR(got.y, r.want.y, 0.01f);
    }
}

// ---- the template -----------------------------------------------------------------

class WaterGameWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/water-game");
        RegisterWaterGame(world());
        // Catalogue row 1 of the shell's test catalogue opens the tanks.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildWaterGame(w, root, WaterGameConfig::Load());
        });
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("WaterGame");
        ASSERT_NE(game, nullptr);
        wm = WaterGame_Manager::Instance();
        balls = WaterGame_BallControler::Instance();
        ASSERT_NE(wm, nullptr);
        ASSERT_NE(balls, nullptr);
    }
    void Quit() {
        Leave(game);
        game = nullptr;
    }
    WaterGame_Ball* Ball(bool blue, int i = 0) const {
        return (blue ? balls->BlueBalls : balls->RedBalls).at(i).get();
    }
    std::string Shown(bool blue) const {
        std::string out;
        for (const auto& h : blue ? balls->BlueBaskets : balls->RedBaskets)
            if (h.get() && h.get()->object().activeSelf())
                out += h.get()->object().name();
        return out;
    }
    // The screen point of a pump button, where a finger presses it.
    glm::vec2 ButtonAt(bool blue, bool left) const {
        return blue ? (left ? glm::vec2(740, 1825) : glm::vec2(340, 1825))
                    : (left ? glm::vec2(340, 95) : glm::vec2(740, 95));
    }
    float UpSpeed(bool blue) const {
        float v = 0.0f;
        for (const auto& h : blue ? balls->BlueBalls : balls->RedBalls)
            v += h.get()->_rigidbody2D.get()->velocity().y * (blue ? -1.0f : 1.0f);
        return v;
    }

    engine::Object* game = nullptr;
    WaterGame_Manager* wm = nullptr;
    WaterGame_BallControler* balls = nullptr;
};

TEST_F(WaterGameWorld, BothTanksShowTheBasketOfTheLevel) {
    struct Row {
        bool pvsP;
        BotState level;
        const char* basket;
        float pause;
        int clicks;
    };
    const Row rows[] = {{true, BotState::Hard, "BasketMedium", 0.0f, 0},
                        {false, BotState::Easy, "BasketLarge", 0.5f, 2},
                        {false, BotState::Normal, "BasketMedium", 1.0f, 5},
                        {false, BotState::Hard, "BasketSmall", 1.2f, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.basket);
        Play(r.pvsP, r.level);
        EXPECT_EQ(Shown(false), r.basket);
        EXPECT_EQ(Shown(true), r.basket);
        EXPECT_FLOAT_EQ(balls->botDifficulty, r.pause);
        EXPECT_EQ(balls->botClick, r.clicks);
        EXPECT_EQ(balls->botButtons.size(), r.pvsP ? 0u : 2u);
        if (!r.pvsP) {
            EXPECT_EQ(balls->currentBotBasket.get()->object().name(), r.basket);
        }
        Quit();
    }
}

// A pass counts when the bottom zone follows the top one within 1.5 s; every
// entry's timer clears only what that entry set.
TEST_F(WaterGameWorld, ABallScoresWhenItPassesTopThenBottomInTime) {
    struct Step {
        float at;
        Zone zone;
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        int points;
    };
    const Row rows[] = {
        {"top then bottom at once", {{0.0f, Zone::Top}, {0.3f, Zone::Bottom}}, 1},
        {"bottom 1.4 s after top", {{0.0f, Zone::Top}, {1.4f, Zone::Bottom}}, 1},
        {"bottom 1.6 s after top", {{0.0f, Zone::Top}, {1.6f, Zone::Bottom}}, 0},
        {"bottom only", {{0.0f, Zone::Bottom}}, 0},
        {"bottom then top", {{0.0f, Zone::Bottom}, {0.2f, Zone::Top}}, 0},
        // The first top's timer falls due at 1.5 s; the second top is fresh.
        {"a second top renews the window",
         {{0.0f, Zone::Top}, {1.2f, Zone::Top}, {1.7f, Zone::Bottom}},
         1},
        // The bottom's reset-all falls due at 0.6 s, after a fresh top at 0.4 s.
        {"a top right after a missed bottom",
         {{0.0f, Zone::Bottom}, {0.4f, Zone::Top}, {0.8f, Zone::Bottom}},
         1},
        {"one pass scores once",
         {{0.0f, Zone::Top}, {0.2f, Zone::Bottom}, {0.4f, Zone::Bottom}},
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Play(true);
        WaterGame_Ball* ball = Ball(false);
        float now = 0.0f;
        for (const Step& s : r.steps) {
            Frames(s.at - now);
            now = s.at;
            ball->CheckCollider(GamePlayer::P1, s.zone);
        }
        Frames(2.0f);
        EXPECT_EQ(wm->P1Score, r.points);
        EXPECT_EQ(Reported(GamePlayer::P1), r.points);
        Quit();
    }
}

TEST_F(WaterGameWorld, AZoneTakesOnlyItsOwnPlayersBall) {
    Play(true);
    WaterGame_ScoreColliders* redTop = nullptr;
    for (auto* z : game->GetComponentsInChildren<WaterGame_ScoreColliders>())
        if (z->gamePlayer == GamePlayer::P1 && z->side == Zone::Top)
            redTop = z;
    ASSERT_NE(redTop, nullptr);
    // A blue ball dropped through red's basket mouth flags nothing.
    auto* rb = Ball(true)->_rigidbody2D.get();
    rb->setPosition(glm::vec2(redTop->transform().position()));
    Frames(0.1f);
    EXPECT_FALSE(Ball(true)->isTriggeredTop);
    Ball(false)->_rigidbody2D.get()->setPosition(glm::vec2(redTop->transform().position()));
    Frames(0.1f);
    EXPECT_TRUE(Ball(false)->isTriggeredTop);
}

TEST_F(WaterGameWorld, TheTargetIsFifteenOrSevenInTheShorterMatch) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int target = reduce ? 7 : 15;
        for (int i = 0; i < target - 1; ++i)
            wm->AddScore(GamePlayer::P2);
        Frames(0.1f);
        EXPECT_TRUE(results.empty());
        wm->AddScore(GamePlayer::P2);
        Frames(0.1f);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
        EXPECT_EQ(wm->stateWaterGame, WaterGame_Manager::StateWaterGame::End);
        Quit();
    }
}

// A press lifts only the presser's balls; blue's buttons answer no finger when
// the bot plays them, and both answer fingers in a two-player match.
TEST_F(WaterGameWorld, APressLiftsItsOwnTankAndTheBotsButtonsIgnoreFingers) {
    struct Row {
        bool pvsP;
        bool blue;
        bool lifts;
    };
    const Row rows[] = {
        {true, false, true}, {true, true, true}, {false, false, true}, {false, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.pvsP ? "two players, " : "bot, ") + (r.blue ? "blue" : "red"));
        Play(r.pvsP);
        balls->botButtons.clear(); // the bot presses nothing here
        Frames(1.0f);              // the balls settle
        const float before = UpSpeed(r.blue);
        const float other = UpSpeed(!r.blue);
        const int finger = NextFinger();
        world().input().Push({finger, engine::PointerEvent::Down, ButtonAt(r.blue, true)});
        world().Frame(kFrame);
        world().Frame(kFrame);
        if (r.lifts)
            EXPECT_GT(UpSpeed(r.blue), before + 1.0f);
        else
            EXPECT_LT(UpSpeed(r.blue), before + 0.5f);
        EXPECT_LT(UpSpeed(!r.blue), other + 0.5f);
        world().input().Push({finger, engine::PointerEvent::Up, ButtonAt(r.blue, true)});
        Quit();
    }
}

// While one of its balls hangs over its basket near the centre, the bot holds
// its presses, and each held press still counts towards the burst.
TEST_F(WaterGameWorld, TheBotHoldsWhileABallHangsOverItsBasket) {
    Play(false, BotState::Hard);
    ASSERT_TRUE(RunUntil(
        [&] { return wm->stateWaterGame == WaterGame_Manager::StateWaterGame::Playing; }, 6.0f));
    auto* rb = Ball(true)->_rigidbody2D.get();
    const glm::vec2 over =
        glm::vec2(balls->currentBotBasket.get()->transform().position()) - glm::vec2(0.0f, 1.0f);
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    rb->setPosition(over);
    rb->setVelocity({0.0f, 0.0f});
    const int held = balls->skippedBotPresses;
    Frames(3.0f);
    // Hard: a 1.2 s pause, then 7 held presses at once.
    EXPECT_GE(balls->skippedBotPresses - held, 7);
    // Moved aside, it no longer holds the bot: its presses lift the other balls.
    rb->setPosition(over + glm::vec2(3.0f, 0.0f));
    const int stopped = balls->skippedBotPresses;
    float lifted = 0.0f;
    for (int i = 0; i < 180; ++i) {
        world().Frame(kFrame);
        lifted = std::max(lifted, UpSpeed(true));
    }
    EXPECT_GT(lifted, 2.0f);
    EXPECT_LT(balls->skippedBotPresses - stopped, 7);
}

// ---- whole matches ----------------------------------------------------------------

using WaterGameBotMatch = arcade_test::WholeMatchAtLevel<WaterGameWorld>;

TEST_P(WaterGameBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(ReportLines("match-end").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, WaterGameBotMatch, arcade_test::kLevels);

using WaterGameMatch = arcade_test::WholeMatch<WaterGameWorld>;

// Random fingers rarely drop a ball in a cup: the match goes on without a stall,
// points come, and an end, if one comes, is at the shorter target.
TEST_F(WaterGameMatch, TwoPlayersWithMonkeyFingersPlayOnWithoutAStall) {
    FriendsWithFingers(3);
    const int p1 = Reported(GamePlayer::P1), p2 = Reported(GamePlayer::P2);
    EXPECT_GT(p1 + p2, 0);
    EXPECT_LE(std::max(p1, p2), 7);
    if (Ends() == 1) {
        EXPECT_EQ(std::max(p1, p2), 7);
    }
    EXPECT_TRUE(offers.empty());
}

// ---- the authored record ----------------------------------------------------------

TEST(WaterGameConfigRecord, OddValuesKeepTheirDefaultsAndAnEmptyTankRefuses) {
    using Case = games_test::RecordCase<WaterGameConfig>;
    const WaterGameConfig d;
    const Case cases[] = {
        {R"({"ballMass": 0.8, "basketWidths": [0.9, 1.2, 1.6]})", "", false,
         [](const WaterGameConfig& c) { return c.ballMass == 0.8f && c.basketWidths[2] == 1.6f; }},
        {R"({"basketWidths": [1.0, 1.2]})", "basketWidths", false,
         [&](const WaterGameConfig& c) { return c.basketWidths[0] == d.basketWidths[0]; }},
        {R"({"ballRadius": -1})", "ballRadius", false,
         [&](const WaterGameConfig& c) { return c.ballRadius == d.ballRadius; }},
        {R"({"balls": []})", "", true, nullptr},
        {R"({"floorY": 2, "ceilingY": 1})", "ceilingY", true, nullptr},
        {R"([1, 2])", "not an object", false,
         [&](const WaterGameConfig& c) { return c.balls.size() == d.balls.size(); }},
    };
    games_test::CheckRecordCases<WaterGameConfig>("WaterGame", cases);
}

TEST_F(WaterGameWorld, TheShippedRecordLoadsClean) {
    engine::LogCapture log;
    const WaterGameConfig c = WaterGameConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(c.refusal.empty());
}

} // namespace
