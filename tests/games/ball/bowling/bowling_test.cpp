// Bowling on the authored lane: the frame table, the target decided after blue's
// frame, the bot bowling only on its own turn, the bowler's swipe, and whole
// matches played to a result.
#include "games/match_fixture.h"

#include "games/ball/bowling/bowling_ball.h"
#include "games/ball/bowling/bowling_camera_turn.h"
#include "games/ball/bowling/bowling_config.h"
#include "games/ball/bowling/bowling_controller.h"
#include "games/ball/bowling/bowling_input.h"
#include "games/ball/bowling/bowling_player.h"
#include "games/ball/bowling/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

namespace bowling_test {
namespace {

using Brimo::BowlingController;
using games_test::kFrame;

constexpr int kEntry = 4; // the catalogue row of bowling

class Bowling : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/bowling");
        RegisterBowling(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        ASSERT_NE(Arrive("Bowling"), nullptr);
        controller = BowlingController::Instance();
        scorer = BowlingPlayer::Instance();
        turn = BowlingCameraTurn::Instance();
        ball = BowlingBall::Instance();
        ASSERT_TRUE(controller && scorer && turn && ball);
        ASSERT_TRUE(RunUntil([&] { return turn->RedPlayerInput->isStart; }, 6.0f));
    }

    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // One ball that knocks `pins` down, as the check would read them.
    void Ball(int pins) {
        scorer->countDowPins = pins;
        scorer->CheckScore();
    }

    glm::vec2 Screen(glm::vec3 at) {
        return glm::vec2(engine::Camera::Main(world())->WorldToScreenPoint(at));
    }

    // A finger on the ball, dragged `rise` pixels up the screen of the side on turn
    // (and `across` to its right), then lifted.
    void Swipe(float rise, float across = 0.0f) {
        const float up = turn->IsRedPlayerThrowBallTurn ? 1.0f : -1.0f;
        const glm::vec2 from = Screen(ball->transform().position());
        const int id = NextFinger();
        world().input().Push({id, engine::PointerEvent::Down, from});
        world().Frame(kFrame);
        const int steps = 6;
        glm::vec2 at = from;
        for (int i = 1; i <= steps; ++i) {
            at = from + glm::vec2(across, rise) * up * (static_cast<float>(i) / steps);
            world().input().Push({id, engine::PointerEvent::Move, at});
            world().Frame(kFrame);
        }
        world().input().Push({id, engine::PointerEvent::Up, at});
        world().Frame(kFrame);
    }

    // Frames until the side on turn may take the ball again.
    bool WaitToBowl(float seconds = 12.0f) {
        return RunUntil(
            [&] {
                const BowlingInput* on =
                    (turn->IsRedPlayerThrowBallTurn ? turn->RedPlayerInput : turn->BluePlayerInput)
                        .get();
                return !results.empty() ||
                       (!ball->isKick && !ball->isBotTurn && on && on->IsKickBallTurn &&
                        on->isStart && !dynamic_cast<const BowlingBot*>(on));
            },
            seconds);
    }

    BowlingController* controller = nullptr;
    BowlingPlayer* scorer = nullptr;
    BowlingCameraTurn* turn = nullptr;
    BowlingBall* ball = nullptr;
};

// The frame table: a strike (or a count past ten on the first ball) is 14 and ends
// the frame; two balls add their pins, plus 2 when the second clears the rest.
TEST_F(Bowling, AFrameScoresItsStrikeSpareOrPins) {
    struct Row {
        std::vector<int> balls;
        int frame;
    };
    const Row rows[] = {
        {{10}, 14}, {{11}, 14}, {{7, 3}, 12}, {{7, 2}, 9}, {{0, 10}, 12}, {{0, 0}, 0}, {{9, 0}, 9},
    };
    Play(true, BotState::Easy, false);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "first ball " << row.balls[0]);
        ASSERT_TRUE(turn->IsRedPlayerThrowBallTurn);
        controller->redPlayerScore = controller->bluePlayerScore = 0;
        const int before = 0;
        for (std::size_t i = 0; i < row.balls.size(); ++i) {
            EXPECT_TRUE(turn->IsRedPlayerThrowBallTurn) << "the frame ended early";
            Ball(row.balls[i]);
        }
        EXPECT_EQ(controller->redPlayerScore - before, row.frame);
        EXPECT_EQ(Reported(GamePlayer::P1), controller->redPlayerScore);
        EXPECT_FALSE(turn->IsRedPlayerThrowBallTurn) << "the turn passes after the frame";
        EXPECT_EQ(scorer->turnCouter, 0);
        Ball(0); // blue's frame of two gutter balls
        Ball(0);
    }
    EXPECT_TRUE(results.empty());
}

// The match is decided after blue's frame, once a side has reached the target;
// totals stop at the target, so both there is a draw.
TEST_F(Bowling, TheTargetIsCheckedAfterBluesFrame) {
    struct Row {
        int red, blue; // totals before the frames
        std::vector<int> redBalls, blueBalls;
        GamePlayer result; // None: the match goes on
    };
    const Row rows[] = {
        {20, 0, {10}, {3, 4}, GamePlayer::P1},
        {20, 20, {10}, {10}, GamePlayer::Peace},
        {0, 20, {2, 2}, {7, 3}, GamePlayer::P2},
        {20, 20, {1, 1}, {2, 0}, GamePlayer::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "red " << row.red << " blue " << row.blue);
        results.clear();
        Play(true, BotState::Easy, true);
        ASSERT_EQ(controller->maxScore, BowlingController::kReducedMaxScore);
        controller->redPlayerScore = row.red;
        controller->bluePlayerScore = row.blue;
        for (int pins : row.redBalls)
            Ball(pins);
        EXPECT_TRUE(results.empty()) << "red's frame never ends the match";
        EXPECT_LE(controller->redPlayerScore, controller->maxScore);
        for (int pins : row.blueBalls)
            Ball(pins);
        if (row.result == GamePlayer::None) {
            EXPECT_TRUE(results.empty());
            EXPECT_TRUE(turn->IsRedPlayerThrowBallTurn);
        } else {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], row.result);
        }
        world().Destroy(controller->object().parent());
        world().Frame(kFrame);
    }
}

// Against the bot, red has the first frame to himself: the bot bowls only once the
// turn is its own, and its second ball follows only a first that left pins.
TEST_F(Bowling, TheBotBowlsOnlyOnItsOwnTurn) {
    Play(false, BotState::Hard);
    BowlingBot* bot = controller->Bot();
    ASSERT_NE(bot, nullptr);
    EXPECT_FLOAT_EQ(bot->valueBot, 2.0f);
    Frames(8.0f);
    EXPECT_EQ(bot->throwsMade, 0);
    EXPECT_FALSE(ball->isBotTurn);
    EXPECT_TRUE(turn->IsRedPlayerThrowBallTurn);
    Ball(10); // red's strike hands the turn over
    ASSERT_FALSE(turn->IsRedPlayerThrowBallTurn);
    ASSERT_TRUE(RunUntil([&] { return bot->throwsMade == 1; }, 4.0f));
    const int blue = controller->bluePlayerScore;
    ASSERT_TRUE(RunUntil([&] { return turn->IsRedPlayerThrowBallTurn; }, 20.0f));
    if (controller->bluePlayerScore - blue == BowlingPlayer::kStrike)
        EXPECT_EQ(bot->throwsMade, 1) << "no second ball after a strike";
    else
        EXPECT_EQ(bot->throwsMade, 2);
}

// A finger on the ball dragged up the screen bowls, for either side's view; a short
// drag does not.
TEST_F(Bowling, ASwipeUpTheScreenBowlsAndAShortOneDoesNot) {
    Play(true);
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red" : "blue");
        if (turn->IsRedPlayerThrowBallTurn != red) {
            Ball(10); // red's frame ends
            Frames(1.0f);
        }
        ASSERT_EQ(turn->IsRedPlayerThrowBallTurn, red);
        Swipe(60.0f);
        EXPECT_FALSE(ball->isKick);
        Swipe(500.0f, 80.0f);
        ASSERT_TRUE(ball->isKick);
        const glm::vec3 v = ball->transform().position();
        Frames(0.3f);
        EXPECT_GT(ball->transform().position().z, v.z + 2.0f) << "the ball runs down the lane";
        Frames(6.0f); // the check resets the ball (or a strike passes the turn)
        EXPECT_FALSE(ball->isKick);
        if (scorer->turnCouter == 1)
            Ball(0); // finish the frame
        if (red) {
            ASSERT_FALSE(turn->IsRedPlayerThrowBallTurn);
        }
    }
}

// Whole matches on the real lane: a straight bowler against the bot at each level,
// and two straight bowlers, each to a result.
TEST_F(Bowling, MatchesPlayToAResult) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        results.clear();
        engine::Random::SeedAll(3);
        Play(false, level);
        for (int i = 0; i < 200 && results.empty(); ++i) {
            if (!WaitToBowl(30.0f) || !results.empty())
                break;
            Swipe(500.0f);
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(controller->redPlayerScore >= controller->maxScore ||
                    controller->bluePlayerScore >= controller->maxScore);
        world().Destroy(controller->object().parent());
        world().Frame(kFrame);
    }
}

TEST_F(Bowling, RandomFingersAgainstTheBotPlayToAResult) {
    engine::Random::SeedAll(1);
    Play(false, BotState::Normal);
    engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    ASSERT_TRUE(RunUntil(
        [&] {
            monkey.Step(world().input(), kFrame);
            return !results.empty();
        },
        900.0f));
    EXPECT_GT(controller->Bot()->throwsMade, 0);
}

TEST(BowlingConfig, ALaneThatCannotHoldTheBallAndTheRackKeepsTheDefaults) {
    engine::LogCapture log;
    const BowlingConfig c = BowlingConfig::FromRecord(engine::RecordReader(
        "Bowling", nlohmann::json::parse(R"({"laneStartZ": -3, "ballRadius": 9})")));
    const BowlingConfig d;
    EXPECT_FLOAT_EQ(c.laneStartZ, d.laneStartZ);
    EXPECT_FLOAT_EQ(c.ballRadius, d.ballRadius);
    EXPECT_TRUE(log.Contains("laneStartZ"));
    EXPECT_TRUE(log.Contains("ballRadius"));
}

} // namespace
} // namespace bowling_test
