// Pull the rope on its authored template: taps and the rope's target, the person's
// lock-out, marks that count only in play, the newest target winning, the rounds,
// the revive and a whole bot match.
#include "games/match_fixture.h"

#include "games/reflex/pull-the-rope/pull_the_rope_config.h"
#include "games/reflex/pull-the-rope/pull_the_rope_controller.h"
#include "games/reflex/pull-the-rope/pull_the_rope_player.h"
#include "games/reflex/pull-the-rope/pull_the_rope_rope.h"
#include "games/reflex/pull-the-rope/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"

#include <cmath>

namespace {

// Starts a match through the shell's settings and arrival path, then pulls the rope by calling
// PointDown on either side and running frames. Play has to come first, since it fills the pointers
// the helpers read; Playing then waits out the count. Two values matter: step, the target a tap
// moves at once, negative towards red, and the rope's local y, which follows it over later frames.
// A point is given when the rope arrives at a mark, 2.0 from the middle, so scores are read after
// it has settled.
constexpr int kEntry = 20;
constexpr float kFrame = games_test::kFrame;
using Brimo::PullTheRopeController;

class PullTheRope : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/pull-the-rope");
        RegisterPullTheRope(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("PullTheRope");
        ASSERT_NE(game, nullptr);
        ptr = PullTheRopeController::Instance();
        ASSERT_NE(ptr, nullptr);
        rope = ptr->PullTheRopeMovingPart.get();
        red = game->Find("PlayerRed")->GetComponent<PullTheRopePlayer>();
        blue = game->Find("PlayerBlue")->GetComponent<PullTheRopePlayer>();
    }
    void Playing() {
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
    }
    void Frames(float seconds) {
        // The condition never holds, so RunUntil uses up all the time it is given.
        RunUntil([] { return false; }, seconds);
    }
    // Taps a side `n` times, each after the lock-out, and lets the rope settle.
    void Taps(PullTheRopePlayer* p, int n) {
        for (int i = 0; i < n; ++i) {
            p->PointDown();
            // The wait outlasts the lock-out, which passes at most ten taps a second. With a
            // shorter one some taps would be dropped and the sums in the tests would not come out.
            Frames(0.12f);
        }
        Frames(1.0f);
    }
    float RopeY() const { return rope->transform().localPosition().y; }

    // Borrowed from the running match: they go stale when the game object is destroyed, and the
    // next Play fills them again.
    engine::Object* game = nullptr;
    PullTheRopeController* ptr = nullptr;
    PullTheRopeMovingPart* rope = nullptr;
    PullTheRopePlayer* red = nullptr;
    PullTheRopePlayer* blue = nullptr;
};

TEST_F(PullTheRope, EachTapMovesTheTargetAStepAndTheRopeRestsOnIt) {
    Play(true);
    Playing();
    Taps(red, 3);
    EXPECT_NEAR(rope->step, -0.6f, 1e-5f);
    EXPECT_NEAR(RopeY(), -0.6f, 1e-4f);
    Taps(blue, 1);
    EXPECT_NEAR(rope->step, -0.4f, 1e-5f);
    EXPECT_NEAR(RopeY(), -0.4f, 1e-4f);
    EXPECT_EQ(ptr->redPlayerScore + ptr->bluePlayerScore, 0);
}

TEST_F(PullTheRope, TenStepsToAMarkWinTheRoundExactlyAtTheMark) {
    struct Case {
        bool redSide;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.redSide);
        Play(true);
        Playing();
        // Nine taps of 0.2 leave the rope at 1.8, short of the mark; the tenth brings it to 2.0.
        Taps(c.redSide ? red : blue, 9);
        EXPECT_EQ(ptr->redPlayerScore + ptr->bluePlayerScore, 0);
        Taps(c.redSide ? red : blue, 1);
        EXPECT_EQ(c.redSide ? ptr->redPlayerScore : ptr->bluePlayerScore, 1);
        EXPECT_TRUE(rope->isWin);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        scores.clear();
    }
}

TEST_F(PullTheRope, APersonsTapsCountAtMostTenASecond) {
    Play(true);
    Playing();
    for (int i = 0; i < 60; ++i) { // a tap every frame for a second
        red->PointDown();
        world().Frame(kFrame);
    }
    const int counted = static_cast<int>(std::lround(-rope->step / 0.2f));
    // A lock-out of a tenth of a second lets every sixth frame's tap count, ten in 60 frames, or
    // every seventh if rounding delays it, which gives nine.
    EXPECT_GE(counted, 9);
    EXPECT_LE(counted, 10);
}

TEST_F(PullTheRope, AMarkReachedDuringTheCountScoresOnlyOnTheNextArrivalInPlay) {
    Play(true);
    rope->step = -1.8f; // nine taps' worth
    red->PointDown();
    Frames(0.6f);
    ASSERT_NE(manager->gameState, GameState::PLAY);
    EXPECT_NEAR(RopeY(), -2.0f, 1e-4f);
    EXPECT_EQ(ptr->redPlayerScore, 0);
    Playing();
    // The rope already rests on the mark, so it takes one more tap, and one more arrival, for the
    // point.
    Taps(red, 1);
    EXPECT_EQ(ptr->redPlayerScore, 1);
}

TEST_F(PullTheRope, TheRopeHeadsForTheNewestTargetAndArrivesOnce) {
    Play(true);
    Playing();
    red->PointDown();
    Frames(0.12f);
    blue->PointDown();
    Frames(0.12f);
    red->PointDown();
    Frames(1.0f);
    // The three taps set the target to -0.2, back to 0, then to -0.2 again.
    EXPECT_NEAR(rope->step, -0.2f, 1e-5f);
    EXPECT_NEAR(RopeY(), -0.2f, 1e-4f);
}

TEST_F(PullTheRope, FirstToThreeRoundsOrTwoInTheShorterMatch) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        results.clear();
        Play(true, BotState::Easy, reduce);
        EXPECT_EQ(ptr->maxScore, reduce ? 2 : 3);
        for (int round = 0; round < ptr->maxScore && results.empty(); ++round) {
            Playing();
            // isWin stays set after a won round. Waiting for it to drop puts the ten taps in the
            // new round.
            ASSERT_TRUE(RunUntil([&] { return !rope->isWin; }, 6.0f));
            Taps(red, 10);
            Frames(2.5f);
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(PullTheRope, AReviveClearsTheBotsRoundsAndRedPullsHalfAsFarAgain) {
    Play(false, BotState::Hard, true);
    // Red never taps, so the bot takes both rounds of the shorter match unopposed and the offer
    // opens in place of a result.
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 120.0f));
    EXPECT_EQ(ptr->bluePlayerScore, 2);
    EXPECT_TRUE(results.empty());
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(ptr->bluePlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_FLOAT_EQ(rope->power, 1.5f);
    Playing();
    ASSERT_TRUE(
        RunUntil([&] { return !rope->isWin && manager->gameState == GameState::PLAY; }, 8.0f));
    // Read right before the press with no frame between, so the bot's own pulls cannot enter the
    // difference: 0.2 times a power of 1.5 is 0.3.
    const float before = rope->step;
    red->PointDown();
    EXPECT_NEAR(rope->step, before - 0.3f, 1e-5f);
}

TEST_F(PullTheRope, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Easy);
    engine::Monkey monkey(8, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
