// Ping pong on its authored template: who holds the far paddle, the point of a ball
// that leaves the room (by the half it is over and whether it bounced there), the
// target two ahead, the hanging serve, the computer waiting for the count, and a
// whole bot match against random fingers.
#include "games/ball/ping-pong/ping_pong_ball.h"
#include "games/ball/ping-pong/ping_pong_config.h"
#include "games/ball/ping-pong/ping_pong_controller.h"
#include "games/ball/ping-pong/ping_pong_paddles.h"
#include "games/ball/ping-pong/register.h"
#include "games/match_fixture.h"
#include <nlohmann/json.hpp>

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kEntry = 6;

class PingPong : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/ping-pong");
        RegisterPingPong(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("PingPong");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponent<Brimo::PingPongController>();
        ASSERT_NE(controller, nullptr);
        ball = world().Find("Ball")->GetComponent<BallPingPong>();
        ASSERT_NE(ball, nullptr);
        body = ball->rb.get();
        computer = controller->Computer.get()->GetComponent<PingPongComputer>();
    }

    // The ball flying out of the room at `x, z` with `bounces` on the table since the net.
    void SendOut(float z, int bounces, bool overPlayer1) {
        body->setUseGravity(true);
        body->setPosition({0.0f, 8.0f, z});
        body->setVelocity({0.0f, 0.0f, z > 0.0f ? 30.0f : -30.0f});
        ball->isPlayer1Side = overPlayer1;
        ball->BallTouchTable = bounces;
    }

    engine::Object* game = nullptr;
    Brimo::PingPongController* controller = nullptr;
    BallPingPong* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    PingPongComputer* computer = nullptr;
};

TEST(PingPongRules, AnOutBallGoesByItsHalfAndWhetherItBouncedThereSinceTheNet) {
    struct Case {
        bool farHalf;
        int bounces;
        bool player1;
    };
    const Case cases[] = {
        {true, 0, false},  // red's shot past the far end untouched
        {true, 1, true},   // it bounced on the far half first
        {true, 3, true},   // three bounces count as one
        {false, 1, false}, // fell off red's half after bouncing there
        {false, 0, true},  // blue's shot past red's end untouched
        {false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "far " << c.farHalf << " bounces " << c.bounces);
        EXPECT_EQ(ping_pong::Player1WinsOut(c.farHalf, c.bounces), c.player1);
    }
}

TEST(PingPongRules, TheRoomEndsAtTwelveAcrossTwentyAlongAndSixBelow) {
    struct Case {
        glm::vec3 p;
        bool out;
    };
    const Case cases[] = {
        {{11.9f, 0.0f, 19.9f}, false},  {{12.1f, 0.0f, 0.0f}, true},  {{-12.1f, 0.0f, 0.0f}, true},
        {{0.0f, 0.0f, 20.1f}, true},    {{0.0f, 0.0f, -20.1f}, true}, {{0.0f, -6.1f, 0.0f}, true},
        {{0.0f, -5.9f, -19.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << " " << c.p.y << " " << c.p.z);
        EXPECT_EQ(ping_pong::IsOut(c.p), c.out);
    }
}

TEST(PingPongRules, ASwipeAsideIsHeldOnTheTableAndPushedFromTheMiddle) {
    struct Case {
        float directionX, paddleX, side;
    };
    const Case cases[] = {
        {0.01f, 0.0f, 0.3f},                       // within 0.6: unchanged
        {0.1f, 0.0f, 4.5f},                        // 3 pushed half way to 6
        {-0.1f, 0.0f, -4.5f},  {1.0f, 0.0f, 5.5f}, // held at 5, then pushed
        {1.0f, 4.8f, 0.2f},                        // near the right edge: little room to the right
        {-1.0f, -4.0f, -3.5f},                     // held at -1, then pushed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.directionX << " at " << c.paddleX);
        EXPECT_NEAR(ping_pong::HitSide(c.directionX, c.paddleX), c.side, 1e-4f);
    }
    EXPECT_EQ(ping_pong::SwipeBonus(-300.0f), 0.0f);
    EXPECT_EQ(ping_pong::SwipeBonus(300.0f), 2.0f);
    EXPECT_EQ(ping_pong::SwipeBonus(3000.0f), 6.0f);
}

TEST_F(PingPong, TheTargetIsElevenTwoAheadWhateverTheShorterMatchSays) {
    struct Case {
        int red, blue;
        bool ends;
        GamePlayer winner;
    };
    const Case cases[] = {
        {11, 10, false, GamePlayer::None}, {12, 10, true, GamePlayer::P1},
        {10, 11, false, GamePlayer::None}, {10, 12, true, GamePlayer::P2},
        {11, 9, true, GamePlayer::P1},     {10, 10, false, GamePlayer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << "-" << c.blue);
        results.clear();
        Play(true, BotState::Easy, true);
        EXPECT_EQ(controller->maxScore, 11);
        controller->player1Score = c.red - (c.red > c.blue ? 1 : 0);
        controller->player2OrComScore = c.blue - (c.red > c.blue ? 0 : 1);
        controller->SetScore(c.red > c.blue, 1);
        EXPECT_EQ(!results.empty(), c.ends);
        if (c.ends) {
            EXPECT_EQ(results[0], c.winner);
        }
        world().Destroy(game);
        world().Frame(games_test::kFrame);
    }
}

TEST_F(PingPong, APointPlacesTheBallHangingForTheScorersServe) {
    Play(false, BotState::Normal);
    EXPECT_FALSE(body->useGravity()); // the first ball hangs at red's end
    RunUntil([&] { return false; }, 1.0f);
    EXPECT_NEAR(body->position().z, -12.0f, 1e-3f);
    SendOut(19.5f, 0, false); // red's shot past the far end: blue's point
    ASSERT_TRUE(RunUntil([&] { return controller->player2OrComScore == 1; }, 1.0f));
    EXPECT_EQ(controller->player1Score, 0);
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
    EXPECT_EQ(computer->MoveStep, 4); // gliding home meanwhile
    // No second point from the same rally while the ball flies on.
    RunUntil([&] { return false; }, 1.5f);
    EXPECT_EQ(controller->player2OrComScore, 1);
    ASSERT_TRUE(RunUntil([&] { return ball->isInTable; }, 1.0f));
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(ball->isPlayer1Side);
    const glm::vec3 at = body->position();
    RunUntil([&] { return computer->isServing; }, 0.2f);
    // It hangs where it was put until a paddle touches it.
    EXPECT_NEAR(glm::distance(body->position(), glm::vec3(0.0f, 2.0f, 10.0f)), 0.0f, 0.3f)
        << at.x << " " << at.y << " " << at.z;
}

TEST_F(PingPong, ABounceOnTheFarHalfThenOutIsRedsPoint) {
    Play(true);
    // Blue's paddle stands aside and misses it.
    controller->Player2->GetComponent<engine::Rigidbody>()->setPosition({9.0f, 2.0f, 14.0f});
    body->setUseGravity(true);
    body->setPosition({0.0f, 3.0f, 4.0f});
    body->setVelocity({0.0f, -5.0f, 20.0f});
    ball->isPlayer1Side = false;
    ASSERT_TRUE(RunUntil(
        [&] { return controller->player1Score + controller->player2OrComScore > 0; }, 2.0f));
    EXPECT_EQ(controller->player1Score, 1);
    EXPECT_TRUE(ball->isPlayer1Serving);
}

TEST_F(PingPong, AFingerSteersOnlyOverItsOwnSurfaceAndAHitPausesThePaddle) {
    Play(true);
    auto* red = world().Find("Player1")->GetComponent<PingPongPlayer>();
    const engine::Camera* cam = engine::Camera::Main(world());
    auto screen = [&](glm::vec3 p) { return glm::vec2(cam->WorldToScreenPoint(p)); };
    struct Case {
        glm::vec3 at;
        bool onSurface;
    };
    const Case cases[] = {
        {{0.0f, 2.0f, -12.0f}, true},   {{-8.0f, 2.0f, -5.0f}, true},
        {{0.0f, 2.0f, 12.0f}, false},   // blue's surface
        {{0.0f, 2.0f, -1.0f}, false},   // between the surfaces, by the net
        {{-11.0f, 2.0f, -8.0f}, false}, // beside the surface
    };
    red->currentPos = {1.0f, 2.0f, -15.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        const glm::vec3 p = red->rayCast(screen(c.at));
        if (c.onSurface) {
            EXPECT_NEAR(p.x, c.at.x, 0.1f);
            EXPECT_NEAR(p.z, c.at.z, 0.1f);
        } else {
            EXPECT_EQ(p, red->currentPos);
        }
    }

    // A drag up onto the hanging serve sends it to the far end, lifted and with gravity.
    RunUntil([&] { return false; }, 4.0f);
    const int id = NextFinger();
    world().input().Push({id, engine::PointerEvent::Down, screen({0.0f, 2.0f, -15.0f})});
    world().Frame(games_test::kFrame);
    world().input().Push({id, engine::PointerEvent::Move, screen({0.0f, 2.0f, -12.0f})});
    ASSERT_TRUE(RunUntil([&] { return body->velocity().z > 0.0f; }, 0.5f));
    EXPECT_TRUE(body->useGravity());
    EXPECT_GT(body->velocity().z, 2.0f * 1.5f * 11.0f);
    EXPECT_GT(body->position().y, 5.0f);
    // Within half a second the paddle does not hit again.
    body->setPosition({0.0f, 2.0f, -12.0f});
    body->setVelocity({0.0f, 0.0f, -1.0f});
    RunUntil([&] { return false; }, 0.1f);
    EXPECT_LT(body->velocity().z, 0.0f);
    world().input().Push({id, engine::PointerEvent::Up, screen({0.0f, 2.0f, -12.0f})});
    world().Frame(games_test::kFrame);
    EXPECT_EQ(red->finId, -1);
}

TEST_F(PingPong, TheComputerStaysPutUntilTheCountEnds) {
    Play(false, BotState::Hard);
    const glm::vec3 home = computer->transform().position();
    body->setPosition({4.0f, 2.0f, 12.0f});
    ball->isPlayer1Side = false;
    // Until the count's end the ball over its half, within reach, does not draw it.
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_EQ(computer->transform().position(), home);
            return computer->isStart;
        },
        5.0f));
    RunUntil([&] { return false; }, 0.5f);
    EXPECT_NE(computer->transform().position(), home);
}

TEST_F(PingPong, TheBotAgainstRandomFingersPlaysToAWinnerTwoAhead) {
    Play(false, BotState::Hard);
    engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), games_test::kFrame); });
    ASSERT_EQ(results.size(), 1u);
    const int red = controller->player1Score;
    const int blue = controller->player2OrComScore;
    EXPECT_GE(std::max(red, blue), 11);
    EXPECT_GE(std::abs(red - blue), 2);
}

TEST(PingPongConfig, UnusableValuesKeepTheirDefaults) {
    engine::LogCapture log;
    const PingPongConfig c = PingPongConfig::FromRecord(engine::RecordReader(
        "PingPong",
        nlohmann::json::parse(R"({"tableHalf": [0, 3], "surface": [5, 9, 4], "maxScore": -2})")));
    const PingPongConfig d;
    EXPECT_EQ(c.tableHalf, d.tableHalf);
    EXPECT_EQ(c.surface, d.surface);
    EXPECT_EQ(c.maxScore, d.maxScore);
    EXPECT_TRUE(log.Contains("'tableHalf'"));
    EXPECT_TRUE(log.Contains("'surface'"));
    EXPECT_TRUE(log.Contains("'maxScore'"));
}

} // namespace
