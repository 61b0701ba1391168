// Volley on its authored template: the shorter target with no two-point lead, the
// point of the first floor contact by where the ball lands, the frozen ball placed
// for the scorer's serve, the computer's hit and follow depth, and a whole bot
// match against random fingers.
#include "games/ball/ping-pong/ping_pong_config.h"
#include "games/ball/volley/register.h"
#include "games/ball/volley/volley_parts.h"
#include "games/match_fixture.h"

#include "games/ball/crab-volley/crabby_player.h"

#include "engine/anim/animation.h"
#include "engine/input/monkey.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kEntry = 7;

// Every test calls Play first, because the pointers below stay null until then. They point into
// objects that the world owns, so destroying the match leaves them stale; a test that loops over
// cases has to call Play again to fetch the new ones.
class Volley : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/volley");
        RegisterVolley(world());
    }

    // A failed ASSERT here returns from Play only, not from the test that called it. The order
    // matters: the settings go in before the match arrives, and the ball's body is read only once
    // the ball is known to exist.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("Volley");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponent<Brimo::VolleyController>();
        ASSERT_NE(controller, nullptr);
        ball = world().Find("Ball")->GetComponent<BallVolley>();
        ASSERT_NE(ball, nullptr);
        body = ball->rb.get();
        computer = controller->Computer.get()->GetComponent<VolleyComputer>();
    }

    // The ball dropping onto the ground at (x, z), over the half `overPlayer1` says.
    void Drop(float x, float z, bool overPlayer1) {
        // A ball waiting for its serve has gravity off, so it is switched on again here. From 3
        // units up at 10 units a second, the fall takes under 0.3 s, well inside the one second
        // the caller waits.
        body->setUseGravity(true);
        body->setPosition({x, 3.0f, z});
        body->setVelocity({0.0f, -10.0f, 0.0f});
        // The ball is put in place instead of flying there, so the half it counts as being over is
        // set by hand.
        ball->isPlayer1Side = overPlayer1;
    }

    // The sum rises by one whichever side scores, so a wait on it does not presuppose the winner.
    int Points() const { return controller->player1Score + controller->player2OrComScore; }

    engine::Object* game = nullptr;
    Brimo::VolleyController* controller = nullptr;
    BallVolley* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    VolleyComputer* computer = nullptr;
};

TEST(VolleyRules, TheLandingPlaceAndHalfDecideThePoint) {
    struct Case {
        bool inCourt, overPlayer1, player1;
    };
    // Red gets the point exactly when the two flags differ: in the court on blue's half, or
    // outside over red's half.
    const Case cases[] = {
        {true, true, false}, // in the court on red's half: the far side's
        {true, false, true},
        {false, true, true}, // outside, over red's half: red's
        {false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "court " << c.inCourt << " red half " << c.overPlayer1);
        EXPECT_EQ(volley::Player1Wins(c.inCourt, c.overPlayer1), c.player1);
    }
    // The samples lie below, on, between and above the limits 1.75 and 11, so both ends of the
    // range are exercised.
    for (float z : {-5.0f, 0.0f, 1.75f, 6.0f, 11.0f, 30.0f}) {
        SCOPED_TRACE(z);
        const float d = volley::FollowDepth(z);
        EXPECT_GE(d, 1.75f);
        EXPECT_LE(d, 11.0f);
    }
}

TEST_F(Volley, TheShorterMatchWinsAtThreeTheFullOneAtFiveWithNoLead) {
    struct Case {
        bool reduce;
        int red, blue;
        bool ends;
    };
    // The scores are those after the last point. 3-2 ends the shorter match on a lead of one,
    // while the same 3-2 leaves the full match running.
    const Case cases[] = {
        {true, 3, 2, true},   {true, 2, 2, false}, {true, 2, 3, true},
        {false, 3, 2, false}, {false, 5, 4, true}, {false, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reduce << " " << c.red << "-" << c.blue);
        // The cases share one fixture, and a win left over from 3-2 would make the following 2-2
        // look finished.
        results.clear();
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(controller->maxScore, c.reduce ? 3 : 5);
        // The last point goes to the side that is ahead, or to red on a tie. For 2-3 the match is
        // set to 2-2 and blue scores; for 2-2 it is set to 1-2 and red scores.
        const bool redScores = c.red > c.blue || (c.red == c.blue);
        controller->player1Score = c.red - (redScores ? 1 : 0);
        controller->player2OrComScore = c.blue - (redScores ? 0 : 1);
        controller->SetScore(redScores, 1);
        EXPECT_EQ(!results.empty(), c.ends);
        if (c.ends) {
            EXPECT_EQ(results[0], c.red > c.blue ? GamePlayer::P1 : GamePlayer::P2);
        }
        // The old match has to go before the next Play, which looks up its ball by name.
        world().Destroy(game);
        world().Frame(games_test::kFrame);
    }
}

TEST_F(Volley, TheFirstFloorContactScoresAndTheFrozenBallWaitsForTheServe) {
    struct Case {
        glm::vec2 at;
        bool overPlayer1;
        bool player1;
    };
    // The second number of each place is the world's z, with red's half on the negative side.
    const Case cases[] = {
        {{2.0f, -6.0f}, true, false}, // in the court, red's half
        {{2.0f, 6.0f}, false, true},  // in the court, blue's half
        {{11.0f, -6.0f}, true, true}, // beside the court, over red's half
        {{11.0f, 6.0f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        results.clear();
        Play(true, BotState::Easy, false);
        // Both people's crabs stand aside.
        for (const char* side : {"Player1", "Player2"})
            world().Find(side)->GetComponent<engine::Rigidbody>()->setPosition(
                {-8.5f, 2.0f, side[6] == '1' ? -17.0f : 17.0f});
        Drop(c.at.x, c.at.y, c.overPlayer1);
        ASSERT_TRUE(RunUntil([&] { return Points() == 1; }, 1.0f));
        EXPECT_EQ(controller->player1Score, c.player1 ? 1 : 0);
        EXPECT_TRUE(body->isKinematic());
        // A second contact of the same rally scores nothing.
        ball->isSocer = true;
        // The condition never holds, so this simply runs the match for 2.5 s.
        RunUntil([&] { return false; }, 2.5f);
        EXPECT_EQ(Points(), 1);
        ASSERT_TRUE(RunUntil([&] { return !body->isKinematic(); }, 1.0f));
        // The flag was raised by hand above, so finding it down shows that preparing the serve
        // clears it.
        EXPECT_FALSE(ball->isSocer);
        EXPECT_FALSE(body->useGravity());
        EXPECT_EQ(ball->isPlayer1Side, c.player1);
        // The scorer serves from its own half: red at z -10, blue at z 10. With gravity off, the
        // ball is still there when it is measured.
        const glm::vec3 serve = c.player1 ? glm::vec3(0, 2, -10) : glm::vec3(0, 2, 10);
        EXPECT_LT(glm::distance(body->position(), serve), 0.01f);
        world().Destroy(game);
        world().Frame(games_test::kFrame);
    }
}

TEST_F(Volley, TheCrabWalksOnlyWhileItsFingerMovesAndStopsShortWhenItIsHeld) {
    Play(true);
    engine::Object* crab = world().Find("Player1");
    const engine::Camera* cam = engine::Camera::Main(world());
    auto screen = [&](glm::vec3 p) { return glm::vec2(cam->WorldToScreenPoint(p)); };
    // The start position is taken after these four seconds, so nothing that happens during them
    // counts as walking.
    RunUntil([&] { return false; }, 4.0f);
    const glm::vec3 start = crab->transform().position();
    const glm::vec3 goal{8.0f, 2.0f, -14.0f};
    const int id = NextFinger();
    world().input().Push({id, engine::PointerEvent::Down, screen(goal)});
    RunUntil([&] { return false; }, 1.0f); // held still for a second
    const float held = glm::distance(crab->transform().position(), start);
    EXPECT_GT(held, 0.0f);
    EXPECT_LT(held, 1.0f); // one frame's walk, far short of the 8 units
    const engine::Animation* clips = crab->GetComponent<engine::Animation>();
    EXPECT_TRUE(clips->IsPlaying(crab_volley::kIdleClip));
    // Moving the finger walks it on, at most 14 units a second.
    for (int i = 0; i < 30; ++i) {
        // The target shifts by 0.3 on every other frame, so each event differs from the last and
        // the finger counts as moving.
        world().input().Push(
            {id, engine::PointerEvent::Move, screen(goal + glm::vec3(0.0f, 0.0f, (i % 2) * 0.3f))});
        world().Frame(games_test::kFrame);
    }
    const float walked = glm::distance(crab->transform().position(), start);
    EXPECT_GT(walked, 4.0f);
    // The limit is 8.4 units, measured from the start, so the short step made during the hold is
    // included.
    EXPECT_LE(walked, 14.0f * 0.6f);
    EXPECT_TRUE(clips->IsPlaying(crab_volley::kRunClip));
    world().input().Push({id, engine::PointerEvent::Up, screen(goal)});
    world().Frame(games_test::kFrame);
}

TEST_F(Volley, TheComputerSendsABallItMeetsHighBackOverTheNet) {
    Play(false, BotState::Normal);
    // The computer's place is read only once it has started, since the ball is then set 3 units
    // above that spot.
    ASSERT_TRUE(RunUntil([&] { return computer->isStart; }, 5.0f));
    const glm::vec3 at = computer->transform().position();
    body->setUseGravity(true);
    body->setPosition({at.x, at.y + 3.0f, at.z});
    ball->isPlayer1Side = false;
    // Red's half lies towards negative z, so this waits for a clear return over the net. The ball
    // must then be above 6 and still rising.
    ASSERT_TRUE(RunUntil([&] { return body->velocity().z < -5.0f; }, 1.0f));
    EXPECT_GT(body->position().y, 6.0f);
    EXPECT_GT(body->velocity().y, 0.0f);
}

TEST_F(Volley, TheBotAgainstRandomFingersPlaysToAWinnerAtTheTarget) {
    Play(false, BotState::Hard, true);
    // The random touches stay within an area 960 high, as there is only one person playing here.
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), games_test::kFrame); });
    ASSERT_EQ(results.size(), 1u);
    // The higher score must be exactly 3: 3-2 passes, while a match that ran on to 4-2 would fail.
    EXPECT_EQ(std::max(controller->player1Score, controller->player2OrComScore), 3);
}

} // namespace
