// Mini football on its authored template: the sides' set-up, the clock, goals and
// the closed goals of a restart, the kick-off line, the golden goal and a whole
// bot match against fingers shown the stick's marks, as headless runs play it.
#include "games/match_fixture.h"

#include "games/ball/mini-football/mc_ball.h"
#include "games/ball/mini-football/mc_player_movement.h"
#include "games/ball/mini-football/mc_system.h"
#include "games/ball/mini-football/mini_football_config.h"
#include "games/ball/mini-football/register.h"

#include "engine/assets/record_reader.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/world_text.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

namespace {

constexpr int kEntry = 12;
constexpr float kFrame = games_test::kFrame;

// Fixture for the matches below. Play returns at the kick-off, with the goals open and the clock
// about to run. The pointers it fills belong to that match, so a test that destroys the game has
// to call Play again before using them.
class MiniFootball : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/mini-football");
        RegisterMiniFootball(world());
    }

    // Up to the kick-off: the count and the 3 s wait.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        // Reduce is true unless a test says otherwise, which gives the short 30 s clock.
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("MiniFootball");
        ASSERT_NE(game, nullptr);
        sys = MCSystem::Instance();
        ASSERT_NE(sys, nullptr);
        // Waiting for isGamePlaying matters because goals do not count before it is set.
        ASSERT_TRUE(RunUntil([&] { return sys->isGamePlaying; }, 5.0f));
        ball = sys->ball.get();
    }

    // Runs the world for a fixed time, as the condition never stops it early.
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // The ball rolled into the goal of `side`.
    void ShootInto(GamePlayer side) {
        // The side named is the one that concedes: ShootInto(P2) sends the ball up into the top
        // goal and raises P1Score. The call itself uses up 0.5 s of match time, which the clock
        // tests have to count in.
        const float y = side == GamePlayer::P2 ? 16.0f : -16.0f;
        engine::Rigidbody2D* rb = ball->rb.get();
        rb->setPosition({0.0f, y});
        rb->setVelocity({0.0f, side == GamePlayer::P2 ? 12.0f : -12.0f});
        Frames(0.5f);
    }

    // Reads the text on the board, not the timer behind it, so the tests check what players see.
    std::string Clock() const { return sys->TimeText.get()->text; }

    engine::Object* game = nullptr;
    MCSystem* sys = nullptr;
    MCBall* ball = nullptr;
};

TEST_F(MiniFootball, TheRivalDecidesWhoMovesTheBlueSideAndTheLevelTheBotsPace) {
    struct Case {
        bool pvsP;
        BotState level;
        float difficulty;
    };
    // The 0.0 of the two-player case is never compared; difficulty is checked only when the bots
    // play.
    for (const Case& c : {Case{true, BotState::Easy, 0.0f}, Case{false, BotState::Easy, 0.8f},
                          Case{false, BotState::Normal, 1.0f}, Case{false, BotState::Hard, 1.2f}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + " " + std::to_string(static_cast<int>(c.level)));
        Play(c.pvsP, c.level);
        EXPECT_EQ(sys->blueJoysticks.get()->activeSelf(), c.pvsP);
        for (auto& b : sys->bots) {
            EXPECT_EQ(b->enabled(), !c.pvsP);
            if (!c.pvsP) {
                EXPECT_FLOAT_EQ(b->difficulty, c.difficulty);
            }
        }
        // Only blue's footballers are checked here, since blue is the side whose driver depends on
        // the rival.
        for (auto& p : sys->players)
            if (p->player == GamePlayer::P2) {
                EXPECT_EQ(p->enabled(), c.pvsP);
            }
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(MiniFootball, TheClockRunsNinetyOrThirtySecondsAndMoreGoalsWin) {
    struct Case {
        bool reduce;
        float seconds;
    };
    for (const Case& c : {Case{false, 90.0f}, Case{true, 30.0f}}) {
        SCOPED_TRACE(c.seconds);
        results.clear();
        Play(true, BotState::Easy, c.reduce);
        // The full time still shows at the kick-off, so the count and the wait before it take
        // nothing off the clock.
        EXPECT_EQ(Clock(), std::to_string(static_cast<int>(c.seconds)));
        // Red needs a lead here, since a level score at the end would go on to a golden goal
        // instead of a result.
        ShootInto(GamePlayer::P2); // a goal for red
        EXPECT_EQ(sys->P1Score, 1);
        // The shot took 0.5 s, so this stops at 88.5 of 90 s, or 28.5 of 30 s, with no result yet.
        // The 3 s window below then spans the end of the clock.
        Frames(c.seconds - 2.0f);
        EXPECT_TRUE(results.empty());
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        EXPECT_EQ(results[0], GamePlayer::P1);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(MiniFootball, AGoalClosesBothGoalsUntilTheRestartWhileTheClockRunsOn) {
    Play(true);
    ShootInto(GamePlayer::P1); // blue scores
    ASSERT_EQ(sys->P2Score, 1);
    EXPECT_FALSE(sys->isGamePlaying);
    const float before = sys->AllTimeCount;
    // One shot into each goal during the restart; the score has to stay 0 to 1.
    ShootInto(GamePlayer::P2);
    ShootInto(GamePlayer::P1);
    EXPECT_EQ(sys->P1Score, 0);
    EXPECT_EQ(sys->P2Score, 1);
    // AllTimeCount runs down. The two shots take 1 s together, and 0.9 leaves room for frame
    // rounding.
    EXPECT_LT(sys->AllTimeCount, before - 0.9f);
    ASSERT_TRUE(RunUntil([&] { return sys->isGamePlaying; }, 3.0f));
    EXPECT_EQ(glm::vec2(ball->transform().position()), glm::vec2(0.0f));
    // The same shot that was ignored a moment ago now counts, which shows that the restart opened
    // the goals again.
    ShootInto(GamePlayer::P2);
    EXPECT_EQ(sys->P1Score, 1);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
}

TEST_F(MiniFootball, AfterAGoalTheScorersWaitBehindTheirLineAndTheConcedersStartHalfway) {
    Play(true);
    ShootInto(GamePlayer::P2); // red scores, blue concedes
    ASSERT_TRUE(RunUntil([&] { return sys->isGamePlaying; }, 3.0f));
    for (auto& p : sys->players) {
        const glm::vec2 at(p->transform().position());
        if (p->player == GamePlayer::P1) {
            EXPECT_FALSE(p->IsCanTouchBall);
            EXPECT_EQ(at, p->defaultPos);
        } else {
            EXPECT_TRUE(p->IsCanTouchBall);
            // The conceding side starts at half its usual position, nearer the centre: a default
            // of (0, 10) would give (0, 5).
            EXPECT_LT(glm::distance(at, p->defaultPos / 2.0f), 1e-4f);
        }
    }
    // Red's stick pushed forward: no red footballer crosses its start line.
    const glm::vec2 stick{1080.0f - 210.0f, 210.0f};
    // The finger stays down through both halves of the check, so the same push is first held back
    // by the line and then let through.
    const int finger = NextFinger();
    world().input().Push({finger, engine::PointerEvent::Down, stick});
    // The press gets a frame of its own, so that the move after it is a drag from the stick's
    // centre.
    world().Frame(kFrame);
    world().input().Push({finger, engine::PointerEvent::Move, stick + glm::vec2(0.0f, 140.0f)});
    Frames(1.0f);
    for (auto& p : sys->players)
        if (p->player == GamePlayer::P1) {
            // The 0.25 allows a slight overshoot of the line; the later check asks for more than 1
            // unit, so the two cannot be confused.
            EXPECT_LE(p->transform().position().y, p->defaultPos.y + 0.25f);
        }
    // Once a footballer has touched the ball the line is gone.
    ball->isTouchPlayer = true;
    // The flag is set by hand in place of a real touch, which keeps the ball's path out of the
    // test.
    Frames(1.0f);
    bool crossed = false;
    for (auto& p : sys->players)
        if (p->player == GamePlayer::P1)
            crossed |= p->transform().position().y > p->defaultPos.y + 1.0f;
    EXPECT_TRUE(crossed);
    world().input().Push({finger, engine::PointerEvent::Up, stick});
}

TEST_F(MiniFootball, ATieAtTheEndIsAGoldenGoalAndTheNextGoalDecides) {
    Play(true, BotState::Easy, true);
    // IsCountDown turns false when the clock has run out; 32 s covers the 30 s match with a little
    // to spare.
    ASSERT_TRUE(RunUntil([&] { return !sys->IsCountDown; }, 32.0f));
    EXPECT_EQ(Clock(), MCSystem::kGoldenGoal);
    EXPECT_TRUE(results.empty());
    // Golden goal has no time limit of its own here: ten more seconds without a goal bring no
    // result.
    Frames(10.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Clock(), MCSystem::kGoldenGoal);
    ShootInto(GamePlayer::P1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P2);
}

TEST_F(MiniFootball, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Hard, true);
    engine::Monkey monkey(5, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    // Aims are asked for through a callback, so they come from the world as it is at that moment
    // and not from the start of the match.
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    // A match still undecided after 900 s of game time fails here.
    ASSERT_TRUE(RunUntil(
        [&] {
            monkey.Step(world().input(), kFrame);
            return !results.empty();
        },
        900.0f));
    ASSERT_EQ(results.size(), 1u);
    // A draw cannot be the outcome, because a tie goes on until the next goal.
    EXPECT_NE(results[0], GamePlayer::Peace);
    // Comparing the two conditions covers both winners: P1 needs red ahead, and P2 needs red not
    // ahead.
    EXPECT_EQ(results[0] == GamePlayer::P1, sys->P1Score > sys->P2Score);
}

TEST(MiniFootballConfig, UnusableFootballersAreSkippedAndNoneLeftKeepsTheDefaultSide) {
    engine::LogCapture log;
    const MiniFootballConfig some = MiniFootballConfig::FromRecord(
        engine::RecordReader("MiniFootball", nlohmann::json::parse(R"({"footballers": [
            {"start": [0, -10]}, {"start": [0, 5]}, {"start": [0, -5], "boxMin": [3, 0], "boxMax": [1, 0]}]})")));
    // Only the first entry survives. The second starts at y = 5, in the other half, and the third
    // has a box whose minimum x of 3 exceeds its maximum of 1.
    ASSERT_EQ(some.footballers.size(), 1u);
    EXPECT_EQ(some.footballers[0].start, glm::vec2(0.0f, -10.0f));
    const MiniFootballConfig none = MiniFootballConfig::FromRecord(engine::RecordReader(
        "MiniFootball", nlohmann::json::parse(R"({"footballers": [{"start": [0, 5]}]})")));
    // With its single entry rejected, the list falls back to the default side, so a match never
    // starts without footballers.
    EXPECT_EQ(none.footballers.size(), MiniFootballConfig{}.footballers.size());
    EXPECT_TRUE(log.Contains("holds no usable footballer"));
}

} // namespace
