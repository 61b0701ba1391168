// Basketball on the authored table: baskets score for the other side and hand the
// next ball to the side that conceded, the shorter match, the middle a carried
// ball cannot cross, the bot's throw, balls that leave the table, the revive, and
// a whole match played to a result.
#include "games/match_fixture.h"

#include "games/ball/basketball/basket_ball.h"
#include "games/ball/basketball/basket_ball_com.h"
#include "games/ball/basketball/basket_ball_controller.h"
#include "games/ball/basketball/basketball_config.h"
#include "games/ball/basketball/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "services/revive/revival_bot_mode.h"

#include <nlohmann/json.hpp>

namespace basketball_test {
namespace {

using Brimo::BasketBallController;
using games_test::kFrame;

constexpr int kEntry = 2; // the catalogue row of basketball

class Basketball : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/basketball");
        RegisterBasketball(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("Basketball");
        ASSERT_NE(game, nullptr);
        controller = BasketBallController::Instance();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !Balls().empty(); }, 3.0f));
        scores.clear();
    }

    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    std::vector<BasketBall*> Balls() {
        std::vector<BasketBall*> out;
        for (BasketBall* b : world().FindObjectsOfType<BasketBall>())
            if (b->object().activeInHierarchy())
                out.push_back(b);
        return out;
    }
    BasketBall* TheBall() {
        const auto all = Balls();
        return all.size() == 1 ? all[0] : nullptr;
    }

    // Drops `ball` through the hoop of the basket that red (or blue) owns.
    void DropInto(BasketBall& ball, bool redBasket) {
        const BasketballConfig c = BasketballConfig::Load();
        const glm::vec3 above{0.0f, c.hoopY + 1.0f, (redBasket ? -1.0f : 1.0f) * c.basketZ};
        engine::Rigidbody* rb = ball.Rb.get();
        rb->setPosition(above);
        ball.transform().setPosition(above);
        rb->setVelocity({0.0f, -3.0f, 0.0f});
    }

    // Lays `ball` at rest on a court, as a landing would leave it.
    void Rest(BasketBall& ball, glm::vec3 at) {
        ball.Rb->setPosition(at);
        ball.transform().setPosition(at);
        ball.Rb->setVelocity(glm::vec3(0.0f));
    }

    glm::vec2 Screen(glm::vec3 at) {
        return glm::vec2(engine::Camera::Main(world())->WorldToScreenPoint(at));
    }

    engine::Object* game = nullptr;
    BasketBallController* controller = nullptr;
};

// A basket scores for the side that does not own it; the side that conceded gets
// the next ball on its court.
TEST_F(Basketball, ABasketScoresForTheOtherSideAndTheConcedingSideGetsTheBall) {
    for (bool redBasket : {true, false}) {
        SCOPED_TRACE(redBasket ? "red's basket" : "blue's basket");
        Play(true, BotState::Easy, false);
        BasketBall* ball = TheBall();
        ASSERT_NE(ball, nullptr);
        DropInto(*ball, redBasket);
        ASSERT_TRUE(RunUntil([&] { return !scores.empty(); }, 3.0f));
        const bool redScored = !redBasket;
        EXPECT_EQ(controller->redPlayerScore, redScored ? 1 : 0);
        EXPECT_EQ(controller->bluePlayerScore, redScored ? 0 : 1);
        EXPECT_EQ(scores.back().player, redScored ? GamePlayer::P1 : GamePlayer::P2);
        EXPECT_TRUE(scores.back().isNoti);
        Frames(0.1f);
        BasketBall* next = TheBall();
        ASSERT_NE(next, nullptr) << "the scoring ball went back to the pool";
        EXPECT_EQ(next->transform().position().z < 0.0f, !redScored);
        EXPECT_EQ(next->OwnerIsRed(), !redScored);
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

// The shorter match ends on the third basket and places no further ball.
TEST_F(Basketball, TheThirdBasketEndsTheShorterMatch) {
    Play(true);
    ASSERT_EQ(controller->winScore, BasketBallController::kReducedWinScore);
    for (int point = 1; point <= 3; ++point) {
        SCOPED_TRACE(point);
        BasketBall* ball = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (ball = TheBall()) && !ball->takenIn; }, 3.0f));
        const int placed = controller->ballsPlaced;
        DropInto(*ball, false);
        ASSERT_TRUE(RunUntil([&] { return controller->redPlayerScore == point; }, 3.0f));
        Frames(0.1f);
        EXPECT_EQ(controller->ballsPlaced, placed + (point < 3 ? 1 : 0));
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P1);
    EXPECT_TRUE(Balls().empty());
}

// A finger carries a ball inside its own half: dragged over the middle, the ball
// stops at it.
TEST_F(Basketball, ACarriedBallNeverCrossesTheMiddle) {
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red" : "blue");
        Play(true);
        BasketBall* ball = TheBall();
        ASSERT_NE(ball, nullptr);
        const float s = red ? -1.0f : 1.0f;
        ASSERT_TRUE(RunUntil([&] { return ball->DragVelocityBasket->enabled(); }, 1.0f));
        Rest(*ball, {0.0f, 0.5f, s * 3.0f});
        ball->DragVelocityBasket->IsPlayerRed = red;
        Frames(0.1f);
        const int id = NextFinger();
        world().input().Push(
            {id, engine::PointerEvent::Down, Screen(ball->transform().position())});
        world().Frame(kFrame);
        ASSERT_TRUE(ball->DragVelocityBasket->IsDrag);
        float worst = 0.0f;
        for (int i = 1; i <= 60; ++i) {
            const glm::vec3 to{1.0f, 3.5f, s * 3.0f - s * 0.15f * static_cast<float>(i)};
            world().input().Push({id, engine::PointerEvent::Move, Screen(to)});
            world().Frame(kFrame);
            const float z = ball->transform().position().z;
            worst = red ? std::max(worst, z) : std::min(worst, z);
        }
        EXPECT_NEAR(ball->transform().position().y, 3.5f, 0.3f) << "carried at hold height";
        EXPECT_EQ(worst, 0.0f) << "it reached the middle and stopped there";
        world().input().Push({id, engine::PointerEvent::Up, Screen({1.0f, 3.5f, -s * 6.0f})});
        world().Frame(kFrame);
        EXPECT_FALSE(ball->DragVelocityBasket->IsDrag);
        EXPECT_GT(ball->Rb->velocity().z * -s, 5.0f) << "let go, it flies on over the middle";
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

// Against the bot a ball on blue's court cannot be taken; the bot throws it at
// red's end about 1.1 s after it starts to gather it.
TEST_F(Basketball, TheBotThrowsTheBallsThatLandOnItsCourt) {
    Play(false, BotState::Hard);
    BasketBallCom* bot = controller->BasketBallCom.get();
    ASSERT_TRUE(bot && bot->enabled());
    EXPECT_EQ(bot->botStage, 3);
    BasketBall* ball = TheBall();
    ASSERT_NE(ball, nullptr);
    Rest(*ball, {0.0f, 2.0f, 3.0f});
    ASSERT_TRUE(RunUntil([&] { return !ball->DragVelocityBasket->IsPlayerRed; }, 2.0f));
    const float landed = world().clock().time;
    EXPECT_FALSE(ball->DragVelocityBasket->enabled());
    const int id = NextFinger();
    world().input().Push({id, engine::PointerEvent::Down, Screen(ball->transform().position())});
    world().Frame(kFrame);
    EXPECT_FALSE(ball->DragVelocityBasket->IsDrag) << "no finger takes the bot's ball";
    world().input().Push({id, engine::PointerEvent::Up, Screen(ball->transform().position())});
    ASSERT_TRUE(RunUntil([&] { return bot->throwsMade == 1; }, 2.0f));
    EXPECT_NEAR(world().clock().time - landed, BasketBallCom::kThrowWait, 0.1f);
    EXPECT_LT(ball->Rb->velocity().z, -20.0f);
    Frames(2.0f);
    EXPECT_EQ(bot->throwsMade, 1) << "one throw per landing, its bounces included";
}

// A ball that leaves the table (under it, or past a side or an end) goes back to
// the pool and the side that lost it gets a new one.
TEST_F(Basketball, ABallThatLeavesTheTableIsReplacedOnTheSideThatLostIt) {
    struct Row {
        const char* name;
        glm::vec3 at;
        bool owner;
    };
    const Row rows[] = {
        {"under the table", {0.0f, -3.0f, -2.0f}, true},
        {"past a side", {9.0f, 2.0f, 4.0f}, false},
        {"past red's end", {0.0f, 3.0f, -14.0f}, false},
        {"past blue's end", {1.0f, 3.0f, 14.0f}, true},
    };
    Play(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BasketBall* ball = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (ball = TheBall()) != nullptr; }, 1.0f));
        ball->DragVelocityBasket->IsPlayerRed = row.owner;
        const int placed = controller->ballsPlaced;
        Rest(*ball, row.at);
        ball->Rb->setUseGravity(false);
        Frames(0.1f);
        ball->Rb->setUseGravity(true);
        EXPECT_EQ(controller->ballsPlaced, placed + 1);
        BasketBall* next = TheBall();
        ASSERT_NE(next, nullptr) << "one ball in play";
        EXPECT_EQ(next->transform().position().z < 0.0f, row.owner);
        EXPECT_EQ(next->OwnerIsRed(), row.owner);
    }
    EXPECT_TRUE(results.empty());
}

// The bot's winning basket offers the revive; a watched revive sets blue back to 0,
// keeps red's points and hands red the ball.
TEST_F(Basketball, TheReviveSetsBlueBackToNothingAndHandsRedTheBall) {
    Play(false, BotState::Easy);
    controller->redPlayerScore = 2;
    controller->bluePlayerScore = 2;
    BasketBall* ball = TheBall();
    ASSERT_NE(ball, nullptr);
    DropInto(*ball, true);
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 3.0f));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Balls().empty()) << "no ball once the bot is at the target";
    auto* popup = world().FindObjectOfType<RevivalBotMode>(true);
    ASSERT_NE(popup, nullptr);
    popup->OnRevivalSuccess();
    Frames(0.2f);
    EXPECT_EQ(controller->bluePlayerScore, 0);
    EXPECT_EQ(controller->redPlayerScore, 2);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    BasketBall* next = TheBall();
    ASSERT_NE(next, nullptr);
    EXPECT_LT(next->transform().position().z, 0.0f);
}

// Random fingers with a player's aim against the bot, on the real table, to a result.
TEST_F(Basketball, RandomFingersAgainstTheBotPlayToAResult) {
    engine::Random::SeedAll(2);
    Play(false, BotState::Hard);
    engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    ASSERT_TRUE(RunUntil(
        [&] {
            monkey.Step(world().input(), kFrame);
            CloseAds();
            if (auto* popup = world().FindObjectOfType<RevivalBotMode>();
                popup && popup->IsShowing())
                popup->OnClickClose();
            return !results.empty();
        },
        900.0f));
    EXPECT_GT(controller->BasketBallCom->throwsMade, 0);
}

TEST(BasketballConfig, AHoopOffTheTableOrANewBallOffItsCourtKeepsTheDefaults) {
    engine::LogCapture log;
    const BasketballConfig c = BasketballConfig::FromRecord(engine::RecordReader(
        "Basketball",
        nlohmann::json::parse(R"({"basketZ": 30, "initRed": [0, 3, 2], "ballBounce": 4})")));
    const BasketballConfig d;
    EXPECT_FLOAT_EQ(c.basketZ, d.basketZ);
    EXPECT_FLOAT_EQ(c.initRed.z, d.initRed.z);
    EXPECT_FLOAT_EQ(c.ballBounce, d.ballBounce);
    EXPECT_TRUE(log.Contains("basketZ"));
    EXPECT_TRUE(log.Contains("initRed"));
}

} // namespace
} // namespace basketball_test
