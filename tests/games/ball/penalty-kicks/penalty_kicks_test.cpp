// Penalty kicks on its authored template: the swipe's quantised kick, the goal
// box, the keeper's press-then-swipe dive, the turn change, the targets, the
// revive after the bot's winning goal, the bot's draws, the record's refusals and
// whole matches against random fingers.
#include "games/match_fixture.h"

#include "games/ball/penalty-kicks/penalty_kicks_ball.h"
#include "games/ball/penalty-kicks/penalty_kicks_camera_turn.h"
#include "games/ball/penalty-kicks/penalty_kicks_config.h"
#include "games/ball/penalty-kicks/penalty_kicks_controller.h"
#include "games/ball/penalty-kicks/penalty_kicks_goal.h"
#include "games/ball/penalty-kicks/penalty_kicks_input.h"
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"
#include "games/ball/penalty-kicks/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/world.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr int kEntry = 9;
constexpr float kFrame = games_test::kFrame;
using Brimo::PenaltyKicksController;
using penalty_kicks::BotDive;
using penalty_kicks::BotKickRange;
using penalty_kicks::IsGoal;

// Tests drive the game in two ways. Swipe sends a finger through the screen, so the camera, the
// touch areas and the input code take part; calls such as KickBall, FingerDown or MoveGoalie on
// the cached components skip that path and allow exact numbers. Rules that need no world use plain
// TEST under other suite names, because GoogleTest does not let TEST and TEST_F share a suite.
class PenaltyKicks : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/penalty-kicks");
        RegisterPenaltyKicks(world());
    }

    // Up to the end of the count, when the sides may play.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        // With reduce left at its default of true the match is won at 3 goals; passing false makes
        // it 5.
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("PenaltyKicks");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<PenaltyKicksController>();
        turn = game->GetComponentInChildren<PenaltyKicksCameraTurn>();
        ball = game->GetComponentInChildren<PenaltyKicksBall>();
        keeper = game->GetComponentInChildren<PenaltyKicksGoal>();
        // GoogleTest's ASSERT macros return without a value, so Play has to stay void and hands
        // what it finds to the tests through the fields.
        ASSERT_TRUE(controller && turn && ball && keeper);
        ballBody = ball->rb.get();
        camera = engine::Camera::Main(world());
        red = turn->RedPlayerInput.get();
        // The 5 s are a limit, not a fixed wait: the run stops at the first moment red's input has
        // started, and fails if it has not by then.
        ASSERT_TRUE(RunUntil([&] { return red->isStart; }, 5.0f));
    }

    void Frames(float seconds) {
        // The condition is never met, so the whole time runs. RunUntil's result is dropped because
        // running out of time is the wanted outcome here.
        RunUntil([] { return false; }, seconds);
    }

    glm::vec2 Screen(glm::vec2 worldPoint) const {
        // The point is projected through the camera as it stands at the call, so after the view
        // turns the same world point gives another screen point. Swipes can therefore be written
        // in world units for both kickers.
        return glm::vec2(camera->WorldToScreenPoint({worldPoint, 0.0f}));
    }

    // A finger down at world point `from`, dragged to `to` over a few frames and
    // lifted there. The press lands on the touch area of the half it is in.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        // One id serves the whole gesture, which ties the moves and the lift to the press.
        const int id = NextFinger();
        world().input().Push({id, engine::PointerEvent::Down, Screen(from)});
        world().Frame(kFrame);
        // The moves stop at 1/4, 2/4, 3/4 and 4/4 of the way, with a frame after each event. With
        // the press and the lift a swipe takes six frames, so physics has already acted on a
        // kicked ball when Swipe returns.
        for (int i = 1; i <= 4; ++i) {
            world().input().Push(
                {id, engine::PointerEvent::Move, Screen(from + (to - from) * (i / 4.0f))});
            world().Frame(kFrame);
        }
        world().input().Push({id, engine::PointerEvent::Up, Screen(to)});
        world().Frame(kFrame);
    }

    glm::vec2 BallAt() const { return glm::vec2(ball->transform().position()); }
    // This is the local x, the axis on which the keeper's slots lie: -7, 0 and 7 with the shipped
    // record.
    float KeeperX() const { return keeper->Goalie.get()->transform().localPosition().x; }

    // The kick just taken, put to rest at `at` for the goal test.
    void RestAt(glm::vec2 at) {
        // Without clearing the velocity the ball would fly on from the new place and could leave
        // it before the goal test.
        ballBody->setVelocity({0.0f, 0.0f});
        ballBody->setPosition(at);
    }

    // Play fills these pointers, and they point into the match it started. Once a test destroys
    // that match they are stale until the next Play, so read scores before destroying it.
    engine::Object* game = nullptr;
    PenaltyKicksController* controller = nullptr;
    PenaltyKicksCameraTurn* turn = nullptr;
    PenaltyKicksBall* ball = nullptr;
    PenaltyKicksGoal* keeper = nullptr;
    PenaltyKicksInput* red = nullptr;
    engine::Rigidbody2D* ballBody = nullptr;
    engine::Camera* camera = nullptr;
};

// ---- the kick ------------------------------------------------------------------

TEST(PenaltyKicksRules, TheSidewaysForceIsQuantisedToThreeSpeedsEachWay) {
    struct Case {
        float force, speed;
    };
    // Below 10 the force passes unchanged, from 10 to 35 it becomes 20, and above 35 it becomes
    // 50, with the sign kept. Both limits belong to the middle speed: 9.99 stays 9.99, 10 and 35
    // give 20, 35.5 gives 50.
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{7.5f, 7.5f}, Case{-9.99f, -9.99f}, Case{10.0f, 20.0f},
          Case{-10.0f, -20.0f}, Case{35.0f, 20.0f}, Case{-35.0f, -20.0f}, Case{35.5f, 50.0f},
          Case{-35.5f, -50.0f}, Case{300.0f, 50.0f}}) {
        SCOPED_TRACE(c.force);
        EXPECT_FLOAT_EQ(PenaltyKicksBall::SetForce(c.force), c.speed);
    }
}

TEST_F(PenaltyKicks, ASwipeFromTheBallKicksAtItsQuantisedSpeedAndAlwaysAt110Up) {
    struct Case {
        float dx, dy, vx;
    };
    Play(true);
    const glm::vec2 at = BallAt();
    // A unit of sideways swipe counts as a force of 5: 1.5 gives 7.5 and is kept, 2 gives 10 and
    // becomes 20, 8 gives 40 and becomes 50. The last case has no upward part at all and still
    // flies at 110.
    for (const Case& c :
         {Case{1.5f, 6.0f, 7.5f}, Case{2.0f, 6.0f, 20.0f}, Case{8.0f, 6.0f, 50.0f},
          Case{-1.5f, 6.0f, -7.5f}, Case{-2.0f, 6.0f, -20.0f}, Case{-8.0f, 6.0f, -50.0f},
          Case{0.0f, 6.0f, 0.0f}, Case{3.0f, 0.0f, 20.0f}}) {
        SCOPED_TRACE(c.dx);
        // The ball goes back to its spot for every case, so that the presses, placed relative to
        // the first position, still fall on it.
        ball->ResetBallPos();
        ball->PointDown();
        // The press is off the ball's centre on purpose: the force comes from press to lift, not
        // from ball to lift. Measured from the ball, the first case would be 1.8 units and give 9
        // instead of 7.5.
        ball->FingerDown({at + glm::vec2(0.3f, -0.2f), 0.0f});
        ball->FingerUp({at + glm::vec2(0.3f + c.dx, -0.2f + c.dy), 0.0f});
        ASSERT_TRUE(ball->isKick);
        EXPECT_FALSE(ball->isTouch);
        // No frame runs between the lift and this check, so drag has not yet changed the velocity
        // and exact values can be expected.
        EXPECT_FLOAT_EQ(ballBody->velocity().x, c.vx);
        EXPECT_FLOAT_EQ(ballBody->velocity().y, 110.0f);
    }
}

TEST_F(PenaltyKicks, TheKickersPressAndSwipeOnTheScreenKickTheBall) {
    Play(true);
    const glm::vec2 at = BallAt();
    Swipe(at, at + glm::vec2(3.0f, 6.0f));
    ASSERT_TRUE(ball->isKick);
    // Drag slows both parts alike, so their ratio is the kick's.
    const glm::vec2 v = ballBody->velocity();
    // A swipe of 3 across is a force of 15, quantised to 20. The tolerance leaves room for the
    // pull towards the middle line, which bends the path during the frames already run.
    EXPECT_NEAR(v.x / v.y * 110.0f, 20.0f, 0.5f);
}

TEST_F(PenaltyKicks, ASwipeFromAfarOrBackToItsStartKicksNothing) {
    Play(true);
    const glm::vec2 at = BallAt();
    // This swipe is long enough to kick, so only the distance of its press from the ball, 1.6, can
    // stop it. The second swipe presses much nearer but has no length.
    Swipe(at + glm::vec2(1.6f, 0.0f), at + glm::vec2(4.0f, 6.0f));
    EXPECT_FALSE(ball->isKick);
    Swipe(at + glm::vec2(0.5f, 0.0f), at + glm::vec2(0.5f, 0.0f));
    EXPECT_FALSE(ball->isKick);
    EXPECT_LT(glm::length(ballBody->velocity()), 0.01f);
}

TEST_F(PenaltyKicks, AFlyingBallIsPulledTowardsTheMiddleLine) {
    Play(true);
    ball->KickBall(20.0f, 100.0f);
    // Drag alone keeps the ball on the line of its kick: 20 across for 110 up.
    ASSERT_TRUE(RunUntil([&] { return BallAt().y > 10.0f; }, 1.0f));
    const glm::vec2 at = BallAt();
    // The line is measured from x = 0, where the ball's spot lies. After a climb of 27.5 it would
    // be 5 across, so the bounds below ask for an x between 4 and 4.95: clearly bent, but not
    // dragged to the middle.
    const float straight = (at.y - ball->defaultPos.y) * 20.0f / 110.0f;
    EXPECT_LT(at.x, 0.99f * straight);
    EXPECT_GT(at.x, 0.8f * straight);
}

// ---- the goal ------------------------------------------------------------------

TEST(PenaltyKicksRules, TheGoalBoxIsTheSameForBothKickers) {
    struct Case {
        glm::vec2 at;
        bool goal;
    };
    // Both limits are inclusive: |x| up to 11 and y from 20. The test takes only a position, since
    // the kicks of both colours fly up the world and only the view turns; a ball at the lower end,
    // y = -16, is no goal for anyone.
    for (const Case& c :
         {Case{{0.0f, 20.0f}, true}, Case{{11.0f, 20.0f}, true}, Case{{-11.0f, 23.5f}, true},
          Case{{0.0f, 19.99f}, false}, Case{{11.01f, 22.0f}, false}, Case{{-11.01f, 22.0f}, false},
          Case{{0.0f, -16.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(IsGoal(c.at), c.goal);
    }
}

TEST_F(PenaltyKicks, ABallRestingInTheGoalAfterTheWaitScoresForTheKickerOfEitherColour) {
    Play(true);
    // The order matters: a new match starts with red's kick, and red's goal hands the turn to blue
    // for the second pass.
    for (bool redKicks : {true, false}) {
        SCOPED_TRACE(redKicks);
        ASSERT_EQ(turn->IsRedPlayerKickBallTurn, redKicks);
        ball->KickBall(0.0f, 100.0f);
        Frames(0.5f);
        // Stopped on the line whatever happened before: it counts after 1.5 s.
        RestAt({-10.0f, 20.2f});
        // The wait counts from the kick. With the 0.5 s of flight this makes 1.7 s, just past the
        // 1.5 s at which the goal is judged.
        Frames(1.2f);
        EXPECT_EQ(Reported(redKicks ? GamePlayer::P1 : GamePlayer::P2, -1), 1);
        // Round notices slow time; let it run on.
        Frames(2.0f);
    }
    EXPECT_EQ(controller->redPlayerScore, 1);
    EXPECT_EQ(controller->bluePlayerScore, 1);
}

TEST_F(PenaltyKicks, AMissChangesTheTurnAndTurnsTheViewAndTheKeeperColours) {
    Play(true);
    // The keeper wears the colour of the side that is not kicking, so blue's is shown on red's
    // kick and the two swap with the turn.
    EXPECT_TRUE(turn->GoalieBlue.get()->activeSelf());
    EXPECT_FALSE(turn->GoalieRed.get()->activeSelf());
    ball->KickBall(50.0f, 100.0f);
    Frames(1.6f);
    EXPECT_FALSE(turn->IsRedPlayerKickBallTurn);
    EXPECT_EQ(controller->redPlayerScore, 0);
    EXPECT_TRUE(turn->GoalieRed.get()->activeSelf());
    EXPECT_FALSE(turn->GoalieBlue.get()->activeSelf());
    EXPECT_TRUE(turn->GoalRed.get()->activeSelf());
    EXPECT_FALSE(turn->GoalBlue.get()->activeSelf());
    for (const auto& hand : turn->Hands)
        EXPECT_TRUE(engine::SameShape(*hand.get()->sprite.shape, *turn->RedHand.shape));
    // A half turn can be read back as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(turn->transform().localEulerAngles().z), 180.0f, 0.01f);
    EXPECT_FALSE(red->IsKickBallTurn);
    EXPECT_TRUE(turn->BluePlayerInput.get()->IsKickBallTurn);
    // The ball is back on the spot, and blue's kick, seen through the turned view,
    // still flies up the world.
    EXPECT_LT(glm::distance(BallAt(), ball->defaultPos), 0.01f);
    const glm::vec2 at = BallAt();
    Swipe(at, at + glm::vec2(0.0f, 5.0f));
    ASSERT_TRUE(ball->isKick);
    // The kick starts at 110, but a frame has run since the lift and drag has taken a little, so
    // the check asks only for more than 100.
    EXPECT_GT(ballBody->velocity().y, 100.0f);
}

// ---- the keeper ----------------------------------------------------------------

TEST_F(PenaltyKicks, TheKeeperDivesOneSlotPerSwipeAfterEachPressOfItsArea) {
    Play(true);
    const glm::vec2 line{0.0f, 24.0f}; // blue's half of the screen on red's kick
    EXPECT_FLOAT_EQ(KeeperX(), 0.0f);
    // Not pressed since the turn began: no dive.
    keeper->FingerDown({0.0f, 24.0f, 0.0f});
    // FingerDown and FingerUp are called directly, so no press reaches the touch area. The 6 units
    // would be long enough for a dive, which leaves the missing press as the only reason to stay.
    keeper->FingerUp({6.0f, 24.0f, 0.0f});
    Frames(0.5f);
    EXPECT_FLOAT_EQ(KeeperX(), 0.0f);
    // A press with a 6-unit swipe to the right: one slot.
    Swipe(line, line + glm::vec2(6.0f, 0.0f));
    Frames(0.5f);
    EXPECT_EQ(keeper->GetGoaliePos(), PenaltyKicksGoal::Position::Right);
    EXPECT_FLOAT_EQ(KeeperX(), 7.0f);
    // Without a new press the next swipe is ignored.
    keeper->FingerDown({6.0f, 24.0f, 0.0f});
    keeper->FingerUp({-6.0f, 24.0f, 0.0f});
    Frames(0.5f);
    EXPECT_FLOAT_EQ(KeeperX(), 7.0f);
    // A short swipe moves nothing and uses the press up.
    Swipe(line, line + glm::vec2(-4.0f, 0.0f));
    // The swipe length needed lies between 4 and 5.5 units: 4 is refused here, 5.5 dives below.
    // The refused swipe still clears isTouch, so another try needs a new press.
    EXPECT_FALSE(keeper->isTouch);
    EXPECT_FLOAT_EQ(KeeperX(), 7.0f);
    // Two slots take two presses; the line ends at Left.
    for (int i = 0; i < 3; ++i) {
        // From Right the three swipes lead to Center, Left and Left again: the third checks that
        // the keeper does not go past the last slot. The pause lets each dive finish before the
        // next.
        Swipe(line, line + glm::vec2(-5.5f, 0.0f));
        Frames(0.4f);
    }
    EXPECT_EQ(keeper->GetGoaliePos(), PenaltyKicksGoal::Position::Left);
    EXPECT_FLOAT_EQ(KeeperX(), -7.0f);
}

TEST_F(PenaltyKicks, AKeeperInTheBallsWaySavesIt) {
    Play(true);
    // MoveGoalie takes a step from the present slot, so 1 leads from Center to Right, into the
    // path of the kick at 20.
    keeper->MoveGoalie(1);
    Frames(0.4f);
    ball->KickBall(20.0f, 100.0f);
    Frames(1.6f);
    EXPECT_EQ(controller->redPlayerScore, 0);
    // A save counts as a miss: no goal, and the turn passes once the 1.5 s wait is over.
    EXPECT_FALSE(turn->IsRedPlayerKickBallTurn);
    // The keeper stands in the middle again for the new kick.
    Frames(0.5f);
    EXPECT_FLOAT_EQ(KeeperX(), 0.0f);
}

TEST_F(PenaltyKicks, AKickPastTheKeeperScores) {
    struct Case {
        int keeperSlot;
        float kick;
    };
    for (const Case& c : {Case{0, 20.0f}, Case{0, -20.0f}, Case{1, 0.0f}, Case{-1, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << c.keeperSlot << " " << c.kick);
        Play(true);
        keeper->MoveGoalie(c.keeperSlot);
        Frames(0.4f);
        ball->KickBall(c.kick, 100.0f);
        Frames(1.6f);
        EXPECT_EQ(controller->redPlayerScore, 1);
        // Each case needs a fresh match, with red to kick and the score at 0; otherwise the second
        // case would be blue's kick.
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

// ---- the match -----------------------------------------------------------------

TEST_F(PenaltyKicks, TheFirstToTheTargetWinsAndThereIsNoDraw) {
    struct Case {
        bool reduce;
        bool redWins;
        int target;
    };
    for (const Case& c :
         {Case{true, true, 3}, Case{false, true, 5}, Case{true, false, 3}, Case{false, false, 5}}) {
        SCOPED_TRACE(testing::Message() << c.reduce << " " << c.redWins);
        // The results belong to the fixture and outlive a match, so the last case's winner has to
        // be cleared by hand.
        results.clear();
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(controller->maxScore, c.target);
        // The sides alternate as in play, the loser adding 0 on its turns. One goal short of the
        // target nothing may be reported, and the next goal ends the match with no two-goal lead
        // required.
        for (int goals = 0; goals < c.target - 1; ++goals) {
            controller->UpdateScore(c.redWins, 1);
            controller->UpdateScore(!c.redWins, 0);
        }
        EXPECT_TRUE(results.empty());
        controller->UpdateScore(c.redWins, 1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.redWins ? GamePlayer::P1 : GamePlayer::P2);
        // Goals stay within the target.
        EXPECT_EQ(c.redWins ? controller->redPlayerScore : controller->bluePlayerScore, c.target);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(PenaltyKicks, TheBotsWinningGoalOffersTheReviveAfterWhichItsCountIsZero) {
    Play(false, BotState::Normal);
    // UpdateScore also passes the turn. Called on red's opening turn it puts blue at 2 of 3 goals
    // and leaves blue to kick, as the assertion below checks.
    controller->UpdateScore(false, 2);
    // Blue's third goal would win.
    ASSERT_FALSE(turn->IsRedPlayerKickBallTurn);
    ball->KickBall(0.0f, 100.0f);
    Frames(0.3f);
    RestAt({0.0f, 22.0f});
    Frames(1.5f);
    // The winning goal is held back as an offer: the score already reads 3, but no result goes
    // out. Accepting the revive sets blue to 0 and gives red the kick.
    EXPECT_TRUE(results.empty());
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(controller->bluePlayerScore, 3);
    hub->RevivalBotModeCompletedFunc.Invoke();
    Frames(0.1f);
    EXPECT_EQ(controller->bluePlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_TRUE(turn->IsRedPlayerKickBallTurn);
    EXPECT_TRUE(results.empty());
}

TEST_F(PenaltyKicks, TheBotKicksOnItsTurnAndKeepsOnRedsTurn) {
    Play(false, BotState::Hard);
    auto* bot = game->GetComponentInChildren<PenaltyKicksCom>();
    ASSERT_NE(bot, nullptr);
    EXPECT_FLOAT_EQ(bot->valueBot, 4.0f);
    EXPECT_EQ(turn->BluePlayerInput.get(), bot);
    // Red's kick to the right: the bot reads the ball and dives Right.
    ball->KickBall(20.0f, 100.0f);
    // The dive has to come while the ball is still in play, so its limit of 1.2 s lies inside the
    // 1.5 s wait that ends the turn.
    ASSERT_TRUE(RunUntil([&] { return KeeperX() > 6.9f; }, 1.2f));
    ASSERT_TRUE(RunUntil([&] { return !turn->IsRedPlayerKickBallTurn; }, 1.5f));
    // Its own kick comes 2 to 4 s into its turn, past the keeper in the middle.
    const double turned = world().clock().time;
    ASSERT_TRUE(RunUntil([&] { return ball->isKick; }, 4.5f));
    const double waited = world().clock().time - turned;
    // Both moments are seen only at frame ends, so the measured wait may miss the 2 to 4 s by a
    // frame or two.
    EXPECT_GE(waited, 2.0 - kFrame);
    EXPECT_LE(waited, 4.0 + 2 * kFrame);
    // On Hard, with the keeper in the middle, the bot's range is the single value 2, so its kick
    // has no spread. A swipe of 2 is quantised to 20, as in the swipe test.
    EXPECT_FLOAT_EQ(ballBody->velocity().x, 20.0f);
}

TEST(PenaltyKicksRules, TheBotKicksAwayFromTheKeeper) {
    struct Case {
        int level, slot;
        float min, max;
    };
    // A keeper on the left sends the kick right, from 0 to the level's limit, and one on the right
    // mirrors it. Against a keeper in the middle the range starts at 2, the shortest swipe that
    // reaches the speed of 20. The limit falls from 3 to 2.5 to 2 as the level rises.
    for (const Case& c :
         {Case{0, -1, 0.0f, 3.0f}, Case{0, 0, 2.0f, 3.0f}, Case{0, 1, -3.0f, 0.0f},
          Case{1, -1, 0.0f, 2.5f}, Case{1, 0, 2.0f, 2.5f}, Case{1, 1, -2.5f, 0.0f},
          Case{2, -1, 0.0f, 2.0f}, Case{2, 0, 2.0f, 2.0f}, Case{2, 1, -2.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.slot);
        const auto r = BotKickRange(penalty_kicks::ValueBot(c.level), c.slot);
        EXPECT_FLOAT_EQ(r.min, c.min);
        EXPECT_FLOAT_EQ(r.max, c.max);
    }
}

TEST(PenaltyKicksRules, TheBotKeeperDivesAtRandomAboveFourElseAfterTheBall) {
    struct Case {
        float draw, ballX;
        int randomSlot;
        bool stay;
        int slot;
    };
    // Only a draw above 4 uses the random slot; 4 itself follows the ball, so the third case dives
    // to 1 although the random slot is -1. Following needs the ball at least 5 to a side: at 4.9
    // the keeper stays.
    for (const Case& c : {Case{4.5f, 8.0f, -1, false, -1}, Case{5.9f, 0.0f, 0, false, 0},
                          Case{4.0f, 5.0f, -1, false, 1}, Case{3.0f, -5.0f, 0, false, -1},
                          Case{1.0f, 4.9f, -1, true, 0}, Case{0.0f, -4.9f, -1, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.draw << " " << c.ballX);
        const auto d = BotDive(c.draw, c.ballX, c.randomSlot);
        EXPECT_EQ(d.stay, c.stay);
        // When the keeper stays, the slot has no meaning and is not compared.
        if (!c.stay) {
            EXPECT_EQ(d.slot, c.slot);
        }
    }
}

TEST_F(PenaltyKicks, EachSideAgainstRandomFingersPlaysToAResult) {
    struct Case {
        bool pvsP;
        BotState level;
    };
    for (const Case& c :
         {Case{false, BotState::Easy}, Case{false, BotState::Hard}, Case{true, BotState::Easy}}) {
        SCOPED_TRACE(testing::Message() << c.pvsP << " " << static_cast<int>(c.level));
        results.clear();
        offers.clear();
        Play(c.pvsP, c.level);
        // Red plays on the lower half of the screen. Against the bot the fingers keep to it, and
        // only a two-player match adds the upper half.
        std::vector<engine::ScreenRect> halves{engine::ScreenRect{{0, 0}, {1080, 960}}};
        if (c.pvsP)
            halves.push_back(engine::ScreenRect{{0, 960}, {1080, 1920}});
        engine::Monkey monkey(3, halves);
        monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
        PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        // The input and the manager outlive the match. A finger still down would carry over into
        // the next one, and the game state has to return to START before it is set up.
        monkey.ReleaseAll(world().input());
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        manager->gameState = GameState::START;
    }
}

// ---- the record ----------------------------------------------------------------

TEST(PenaltyKicksConfig, TheShippedRecordLoadsWithoutALine) {
    // The capture has to exist before Load, or it would miss the lines written while loading. This
    // test has no fixture, so it adds the asset folder itself.
    engine::LogCapture log;
    engine::Assets::AddRoot(std::filesystem::path(TWINFOLD_SOURCE_DIR) /
                            "games/ball/penalty-kicks/assets");
    const PenaltyKicksConfig c = PenaltyKicksConfig::Load();
    EXPECT_TRUE(c.refusal.empty());
    EXPECT_FALSE(log.Contains("PenaltyKicks"));
}

TEST(PenaltyKicksConfig, KeeperSlotsTheBotCannotDrawFromRefuseTheGame) {
    // The slots must be exactly three numbers in rising order, since they are read by index as
    // Left, Center and Right. The cases break this by count, by order, by a repeated value, by a
    // string among the numbers and by not being a list.
    for (const char* slots :
         {"[]", "[0, 7]", "[-7, 7, 0]", "[0, 0, 7]", "[-7, 0, 7, 14]", "[-7, \"a\", 7]", "3"}) {
        SCOPED_TRACE(slots);
        const PenaltyKicksConfig c = PenaltyKicksConfig::FromRecord(engine::RecordReader(
            "PenaltyKicks",
            nlohmann::json::parse(std::string(R"({"keeperSlots": )") + slots + "}")));
        EXPECT_FALSE(c.refusal.empty());
    }
    const PenaltyKicksConfig wide = PenaltyKicksConfig::FromRecord(engine::RecordReader(
        "PenaltyKicks", nlohmann::json::parse(R"({"keeperSlots": [-8, 0, 8]})")));
    // The rule concerns order and count, not the values: slots at 8 instead of 7 are accepted and
    // kept.
    EXPECT_TRUE(wide.refusal.empty());
    EXPECT_FLOAT_EQ(wide.keeperSlots[2], 8.0f);
}

TEST_F(PenaltyKicks, ARefusedRecordEndsTheMatchWithoutAResultAndALine) {
    // The refusal is set by hand, so the build step is tested apart from reading the record. Play
    // cannot be used here, because it requires a controller and a refused game creates none.
    world().RegisterTemplate("PenaltyKicksRefused", [](engine::World& w, engine::Object& root) {
        PenaltyKicksConfig c;
        c.refusal = "'keeperSlots' must give the x of Left, Center and Right, in that order";
        BuildPenaltyKicks(w, root, c);
    });
    Settings(kEntry, false);
    ASSERT_NE(Arrive("PenaltyKicksRefused"), nullptr);
    world().Frame(kFrame);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PenaltyKicks: the game does not start"));
    EXPECT_EQ(world().FindObjectOfType<PenaltyKicksController>(), nullptr);
}

} // namespace
