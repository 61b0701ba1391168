// Money grabber on its authored template: what a safe banks and for whom, which
// grips can tear a note, the spawner never drawing for ever, the target and the
// revive offer holding the match, and whole matches against random fingers.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/common/touch_points.h"
#include "games/reflex/money-grabber/money_grabber.h"
#include "games/reflex/money-grabber/money_grabber_config.h"
#include "games/reflex/money-grabber/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <set>

namespace {

constexpr int kEntry = 23;
constexpr float kFrame = games_test::kFrame;
const float kSafeY = MoneyGrabberConfig{}.safeY;
using Brimo::MoneyGrabberController;

// Play must come before the other helpers, because they work through the pointers it fetches.
// Tests that run several matches call Leave(game) before the next Play, which then fetches all the
// pointers again.
class MoneyGrabber : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/money-grabber");
        RegisterMoneyGrabber(world());
    }
    // Settings goes before Arrive so that the match is built with the chosen mode, level and
    // target: reduce gives 7 points to win, otherwise 15. A failed ASSERT returns from this helper
    // only, so the test body still runs on.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("MoneyGrabber");
        ASSERT_NE(game, nullptr);
        mg = MoneyGrabberController::Instance();
        ASSERT_NE(mg, nullptr);
        spawner = game->GetComponentInChildren<MoneyGrabberSpawnObject>();
        camera = game->GetComponentInChildren<engine::Camera>();
        ASSERT_NE(spawner, nullptr);
        spawner->StopAllRoutines(); // the tests place the pieces themselves
    }
    void PastCountdown() {
        ASSERT_TRUE(RunUntil([&] { return mg->countdownOver(); }, 6.0f));
    }
    // The first piece of a kind off the table, put down at `at`.
    MoneyGrabberObject* Put(bool note, glm::vec2 at) {
        // Objects and usedObject run in parallel: index i names the same piece in both, and 0
        // means free. The tag tells the kinds apart, "Blu" for a note and "Rosso" for a coin.
        for (std::size_t i = 0; i < spawner->Objects.size(); ++i) {
            MoneyGrabberObject* p = spawner->Objects[i].get();
            if (spawner->usedObject[i] == 0 && p->object().CompareTag(note ? "Blu" : "Rosso")) {
                // Marked used before it is shown, as the spawner's own bookkeeping expects. Left
                // at 0, the piece would be chosen again by the next Put of its kind.
                spawner->usedObject[i] = 1;
                spawner->ActiveObject(static_cast<int>(i), at.x, at.y);
                return p;
            }
        }
        ADD_FAILURE() << "no free piece";
        return nullptr;
    }
    glm::vec2 Screen(const engine::Object& o) const { return games::ScreenOf(camera, &o); }
    bool OnTable(const MoneyGrabberObject* p) const { return p->object().activeSelf(); }

    engine::Object* game = nullptr;
    MoneyGrabberController* mg = nullptr;
    MoneyGrabberSpawnObject* spawner = nullptr;
    engine::Camera* camera = nullptr;
};

// The scores add up from row to row: a coin takes red from 0 to 1, a note takes it to 4, then the
// upper safe does the same for blue. Both stop at 4, below the target of 7, so the match stays
// open for all four drops.
TEST_F(MoneyGrabber, ASafeBanksACoinForOneAndANoteForThreeToItsOwnerWhoeverMovedIt) {
    Play(true);
    PastCountdown();
    struct Case {
        bool note;
        bool top; // the safe it is dropped into
        int red, blue;
    };
    const Case cases[] = {
        {false, false, 1, 0}, {true, false, 4, 0}, {false, true, 4, 1}, {true, true, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << c.note << " top " << c.top);
        // The piece is set down inside the safe without any finger on it, so only the safe's side
        // can decide who is paid: negative y pays red, positive y pays blue.
        MoneyGrabberObject* p = Put(c.note, {0.0f, c.top ? kSafeY : -kSafeY});
        Frames(0.1f);
        EXPECT_FALSE(OnTable(p));
        EXPECT_EQ(mg->redPlayerScore, c.red);
        EXPECT_EQ(mg->bluePlayerScore, c.blue);
    }
    EXPECT_EQ(Reported(GamePlayer::P1), 4);
    EXPECT_EQ(Reported(GamePlayer::P2), 4);
}

TEST_F(MoneyGrabber, AFingerDragsAPieceIntoItsSafe) {
    Play(true);
    PastCountdown();
    MoneyGrabberObject* coin = Put(false, {0.0f, -2.0f});
    const glm::vec2 from = Screen(coin->object());
    // The Down, the Moves and the Up share pointer id 7, which makes them one finger. The Down
    // lands on the coin itself, so it grips that piece.
    world().input().Push({7, engine::PointerEvent::Down, from});
    for (int i = 1; i <= 30; ++i) {
        // The frame runs before each Move is pushed, so the Down gets a frame of its own. The
        // finger then falls 20 pixels a step, 600 in all, and the last Move is taken up by the
        // wait after the loop.
        world().Frame(kFrame);
        world().input().Push({7, engine::PointerEvent::Move, from - glm::vec2(0.0f, 20.0f * i)});
    }
    Frames(1.0f);
    EXPECT_FALSE(OnTable(coin));
    EXPECT_EQ(mg->redPlayerScore, 1);
    // The coin is already banked while the finger is still down; the release comes afterwards and
    // only ends the touch.
    world().input().Push({7, engine::PointerEvent::Up, from});
    Frames(0.1f);
}

// Fingers down on a piece pull apart to opposite corners of the screen.
TEST_F(MoneyGrabber, OnlyTwoHumanGripsTearANoteAndATornNoteScoresForNobody) {
    struct Case {
        const char* name;
        bool note;
        int fingers;
        bool bot; // a bot arm grips it as well
        bool torn;
    };
    const Case cases[] = {{"coin, two fingers", false, 2, false, false},
                          {"note, one finger and the bot", true, 1, true, false},
                          {"note, one finger", true, 1, false, false},
                          {"note, two fingers", true, 2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with a bot arm needs a match against the bot, and the others run as two players.
        // Each case has its own match, so the zero scores checked below start fresh.
        Play(!c.bot, BotState::Hard);
        PastCountdown();
        MoneyGrabberObject* p = Put(c.note, {0.0f, 0.0f});
        p->StopAllRoutines(); // the bot grips below, at once
        if (c.bot)
            game->GetComponentInChildren<MoneyGrabberSpawnHand>()->ActiveHand(-1, p, {0.0f, 0.0f});
        const glm::vec2 at = Screen(p->object());
        const glm::vec2 corners[] = {{2.0f, 2.0f}, {1078.0f, 1918.0f}};
        for (int f = 0; f < c.fingers; ++f)
            world().input().Push({50 + f, engine::PointerEvent::Down, at});
        world().Frame(kFrame);
        // HandsInput counts fingers and not the bot's arm: with one finger and the arm on the note
        // it is still 1.
        EXPECT_EQ(p->HandsInput, c.fingers);
        bool tore = false;
        // The fingers reach their corners at step 10, being halfway there at step 5, and min holds
        // them there up to step 40. The loop ends early once the piece is gone.
        for (int step = 1; step <= 40 && OnTable(p); ++step) {
            for (int f = 0; f < c.fingers; ++f)
                world().input().Push({50 + f, engine::PointerEvent::Move,
                                      at + (corners[f] - at) * std::min(1.0f, step / 10.0f)});
            world().Frame(kFrame);
        }
        // A piece also leaves the table when a safe banks it, so a tear is told from that by both
        // scores still being 0.
        tore = !OnTable(p) && mg->redPlayerScore == 0 && mg->bluePlayerScore == 0;
        EXPECT_EQ(tore, c.torn);
        for (int f = 0; f < c.fingers; ++f)
            world().input().Push({50 + f, engine::PointerEvent::Up, corners[f]});
        world().Frame(kFrame);
        if (c.note && OnTable(p)) {
            EXPECT_EQ(p->Force, 0.0f); // let go: the stretch snaps back
        }
        Leave(game);
    }
}

// Freeing a piece twice used to start a second draw; with every piece out a draw
// that waits for a free one never ends.
TEST_F(MoneyGrabber, TheSpawnerDrawsFreePiecesOnlyKeepsFourOutAndEveryPieceComesUp) {
    Play(true);
    // A fixed seed makes the draws repeat from run to run, which the check that every piece turns
    // up depends on.
    engine::Random::SeedAll(5);
    // Play stopped the spawner's routines, so the draw has to be started again by hand.
    spawner->SpawnObject(MoneyGrabberSpawnObject::kOnTable);
    std::set<int> seen;
    for (int round = 0; round < 400; ++round) {
        Frames(0.5f);
        // An upper bound and not an equality, since replacements come after a delay and fewer
        // pieces may be out at any moment.
        EXPECT_LE(spawner->OnTable(), MoneyGrabberSpawnObject::kOnTable);
        for (std::size_t i = 0; i < spawner->Objects.size(); ++i)
            if (spawner->usedObject[i] == 1) {
                seen.insert(static_cast<int>(i));
                // Freeing happens on rounds 0, 3, 6 and so on, which leaves time between for new
                // pieces to arrive. The first call frees the piece and returns true; the repeat
                // must return false.
                if (round % 3 == 0) {
                    EXPECT_TRUE(spawner->DisableObject(static_cast<int>(i)));
                    EXPECT_FALSE(spawner->DisableObject(static_cast<int>(i)));
                }
            }
    }
    EXPECT_EQ(seen.size(), spawner->Objects.size());
    // More draws than pieces: the spare steps are skipped.
    spawner->SpawnObject(20);
    Frames(5.0f);
    EXPECT_EQ(spawner->OnTable(), static_cast<int>(spawner->Objects.size()));
}

TEST_F(MoneyGrabber, TheTargetWinsOnlyAfterTheCountAndTheBotsWinIsAReviveThatHoldsTheMatch) {
    struct Case {
        bool reduce;
        int target;
    };
    for (const Case& c : {Case{true, 7}, Case{false, 15}}) {
        SCOPED_TRACE(c.target);
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(mg->maxScore, c.target);
        // With a target of 7 this adds 12, and the score is held at 7. The result has to wait
        // until the count is over, hence the extra frame after PastCountdown below.
        mg->UpdateScore(true, c.target + 5); // during the count: clamped, not yet won
        EXPECT_EQ(mg->redPlayerScore, c.target);
        EXPECT_TRUE(results.empty());
        PastCountdown();
        world().Frame(kFrame);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        Leave(game);
    }
    Play(false, BotState::Hard);
    PastCountdown();
    mg->UpdateScore(true, 2);
    // Seven is the reduced target, so blue, the bot's side, reaches it here. That brings a revive
    // offer instead of a result, and red keeps its 2 points.
    mg->UpdateScore(false, 7);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    MoneyGrabberObject* p = Put(true, {0.0f, -kSafeY}); // banked behind the popup: nothing
    // More points for blue while the offer is open must not raise a second offer.
    mg->UpdateScore(false, 3);
    Frames(1.0f);
    EXPECT_EQ(mg->redPlayerScore, 2);
    EXPECT_EQ(mg->bluePlayerScore, 7);
    EXPECT_EQ(offers.size(), 1u);
    ASSERT_NE(Popup(), nullptr);
    // Accepting the revive clears blue's score only. Red's 2 points stay, and the waiting note
    // then makes them 5, still under 7, so the match goes on without a result.
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(mg->bluePlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    Frames(0.2f); // the note that waited in red's safe banks now
    EXPECT_FALSE(OnTable(p));
    EXPECT_EQ(mg->redPlayerScore, 5);
    EXPECT_TRUE(results.empty());
}

TEST_F(MoneyGrabber, EachLevelsBotHaulsMoneyToTheTopAndWinsAgainstRandomFingers) {
    struct Case {
        BotState level;
        float catchTime;
    };
    for (const Case& c :
         {Case{BotState::Easy, 3.0f}, Case{BotState::Normal, 2.0f}, Case{BotState::Hard, 1.0f}}) {
        SCOPED_TRACE(c.catchTime);
        Play(false, c.level);
        EXPECT_EQ(spawner->catchTime, c.catchTime);
        spawner->SpawnObject(MoneyGrabberSpawnObject::kOnTable);
        // The random touches keep to y from 0 to 960, red's half of the screen, so the upper half
        // is left to the bot. The seed 3 makes the touches repeatable.
        engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 960}}});
        MonkeyPlay(monkey, 600.0f, true);
        ASSERT_EQ(results.size(), 1u);
        // Either side may win here; only Peace is refused.
        EXPECT_NE(results[0], GamePlayer::Peace);
        // After the end nothing is drawn or banked.
        const int red = mg->redPlayerScore, blue = mg->bluePlayerScore;
        Frames(6.0f);
        EXPECT_EQ(mg->redPlayerScore, red);
        EXPECT_EQ(mg->bluePlayerScore, blue);
        monkey.ReleaseAll(world().input());
        Leave(game);
    }
}

TEST(MoneyGrabberRecord, BadTablesKeepTheDefaults) {
    using Config = MoneyGrabberConfig;
    // The first row shows a good value being taken; the others show a bad one leaving the default
    // in place. A list of pieces is refused as a whole: "gold" in the last place also discards the
    // coins before it, so piece 2 is still the default note. A delay range whose first value
    // exceeds its second is refused too, and its lower end stays 2.
    const games_test::RecordCase<Config> cases[] = {
        {R"({"handSpeed": 2})", "", false, [](const Config& c) { return c.handSpeed == 2.0f; }},
        {R"({"pieces": ["coin", "note"]})", "'pieces'", false,
         [](const Config& c) { return c.pieces.size() == Config::kPieces; }},
        {R"({"pieces": ["coin","coin","coin","coin","coin","coin","coin","gold"]})", "'pieces'",
         false, [](const Config& c) { return c.IsNote(2); }},
        {R"({"spawnDelay": [4, 2]})", "'spawnDelay'", false,
         [](const Config& c) { return c.spawnDelay.x == 2.0f; }},
        {R"({"coinRadius": -1})", "'coinRadius'", false,
         [](const Config& c) { return c.coinRadius == 0.6f; }},
    };
    games_test::CheckRecordCases<Config>("MoneyGrabber", cases);
}

} // namespace
