// Dung-beetle football on its authored template: the first goal, the revive after
// a bot goal, the ball's growth and its cap, the field beetles' kicks, the bot
// finding its way behind the ball, and a whole bot match.
#include "games/match_fixture.h"

#include "games/ball/beetle-football/beetle_football_config.h"
#include "games/ball/beetle-football/dung_ball.h"
#include "games/ball/beetle-football/dung_manager.h"
#include "games/ball/beetle-football/dung_player.h"
#include "games/ball/beetle-football/register.h"

#include "engine/assets/record_reader.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Plays dung-beetle football in the shared match world and checks goals, ball growth, kicks and
// the bot. Set-up registers the game, then Play arrives at a match and keeps pointers to its
// manager, ball and bot. The tests mostly place bodies and set velocities directly, step time with
// Frames or RunUntil, and read results, offers and scores. Those pointers belong to one match, so
// Play must run again after the game is destroyed.
constexpr int kEntry = 5;
constexpr float kFrame = games_test::kFrame;

class BeetleFootball : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/beetle-football");
        RegisterBeetleFootball(world());
    }

    // The ASSERTs here leave Play alone and do not stop the calling test, which would go on with
    // pointers that were not set.
    void Play(bool pvsP, BotState level = BotState::Normal) {
        Settings(kEntry, pvsP, level);
        game = Arrive("DungBeetleFootball");
        ASSERT_NE(game, nullptr);
        manager_ = DungManager::Instance();
        ASSERT_NE(manager_, nullptr);
        ball = manager_->ball.get();
        ballBody = ball->GetComponent<engine::Rigidbody2D>();
        bot = manager_->dungCom.get();
    }

    void Frames(float seconds) {
        // The condition is never met, so RunUntil runs for the whole time given.
        RunUntil([] { return false; }, seconds);
    }

    // The ball rolled onto a finish line (top: red's).
    void RollOnto(bool top) {
        // Placed at the line and still moving outwards: 20 units a second for 0.3 s covers up to 6
        // units, less what drag takes.
        ballBody->setPosition({0.0f, top ? 7.5f : -7.5f});
        ballBody->setVelocity({0.0f, top ? 20.0f : -20.0f});
        Frames(0.3f);
    }

    // Plain pointers into the running match that own nothing; they are stale once the game is
    // destroyed.
    engine::Object* game = nullptr;
    DungManager* manager_ = nullptr;
    DungBall* ball = nullptr;
    engine::Rigidbody2D* ballBody = nullptr;
    DungCom* bot = nullptr;
};

TEST_F(BeetleFootball, TheFirstGoalWinsForTheSideWhoseLineItIs) {
    struct Case {
        bool top;
        GamePlayer winner;
    };
    for (const Case& c : {Case{true, GamePlayer::P1}, Case{false, GamePlayer::P2}}) {
        SCOPED_TRACE(c.top);
        results.clear();
        Play(true);
        RollOnto(c.top);
        // Exactly one result, although the world keeps running for the rest of the 0.3 s after the
        // goal.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.winner);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(BeetleFootball, ABotGoalOffersTheReviveWhichResetsTheBallAndSlowsTheBot) {
    Play(false, BotState::Hard);
    EXPECT_FLOAT_EQ(bot->smoothTime, 1.0f);
    // The ball is made heavy and large by hand, so that after the revive a size that was reset can
    // be told from a mass that was kept.
    ballBody->setMass(3.5f);
    ball->transform().setLocalScale(glm::vec3(1.6f));
    RollOnto(false);
    EXPECT_TRUE(results.empty());
    ASSERT_EQ(offers.size(), 1u);
    // This counter holds the bot's goal: 1 after the ball crosses the bottom line, and 0 again
    // once the revive is done.
    EXPECT_EQ(manager_->redCarScore, 1);
    hub->RevivalBotModeCompletedFunc.Invoke();
    Frames(0.1f);
    EXPECT_EQ(manager_->redCarScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    // Near the centre and not exactly on it, since play has already run for 0.1 s since the reset.
    EXPECT_LT(glm::length(glm::vec2(ball->transform().position())), 0.3f);
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 1.0f);
    EXPECT_GE(ballBody->mass(), 3.5f); // grown mass is kept
    // From 1.0 to 1.5: a larger smoothing time makes the bot slower.
    EXPECT_FLOAT_EQ(bot->smoothTime, 1.5f);
    EXPECT_TRUE(results.empty());
}

TEST_F(BeetleFootball, TheBallGrowsWhilePushedAndStopsAtItsCapWithMassAndDrag) {
    Play(true);
    const float mass0 = ballBody->mass(), drag0 = ballBody->linearDrag();
    ball->ScaleBall();
    Frames(0.1f);
    EXPECT_GT(ballBody->mass(), mass0);
    EXPECT_GT(ballBody->linearDrag(), drag0);
    EXPECT_GT(ball->transform().localScale().x, 1.0f);
    // Puts the ball right at its cap. Mass and drag are read after this, and ten more calls must
    // leave all three as they are, so weight cannot go on rising on a ball that no longer grows.
    ball->transform().setLocalScale(glm::vec3(2.5f));
    const float mass1 = ballBody->mass(), drag1 = ballBody->linearDrag();
    for (int i = 0; i < 10; ++i)
        ball->ScaleBall();
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(ballBody->mass(), mass1);
    EXPECT_FLOAT_EQ(ballBody->linearDrag(), drag1);
}

TEST_F(BeetleFootball, AFieldBeetleKicksTheBallOffInOneOfItsTwoRanges) {
    Play(true);
    engine::Object* beetle = world().Find("DungBeetle1");
    ASSERT_NE(beetle, nullptr);
    const glm::vec2 at(beetle->transform().position());
    const glm::vec3 right = beetle->transform().right();
    // The kick ranges are relative to the way the beetle faces, so its own turn is taken off the
    // ball's direction below.
    const float rightDegrees = glm::degrees(std::atan2(right.y, right.x));
    for (int shot = 0; shot < 8; ++shot) {
        SCOPED_TRACE(shot);
        ballBody->setPosition(at + glm::vec2(0.0f, 1.6f));
        ballBody->setVelocity({0.0f, -6.0f});
        // The ball comes in at 6, so a speed above 40 can only come from the kick.
        ASSERT_TRUE(RunUntil([&] { return glm::length(ballBody->velocity()) > 40.0f; }, 1.0f));
        const glm::vec2 v = ballBody->velocity();
        // The difference of the two angles lies between -360 and 360; adding 720 keeps it
        // positive, as fmod keeps the sign of its input. With the ball at -170 and the beetle at
        // 20, -190 + 720 = 530, which becomes 170.
        const float a =
            std::fmod(glm::degrees(std::atan2(v.y, v.x)) - rightDegrees + 720.0f, 360.0f);
        // One range is 170 to 250. The other runs from -10 to 130 and crosses zero, so after the
        // wrap it needs two comparisons.
        EXPECT_TRUE((a >= 170.0f && a <= 250.0f) || a <= 130.0f || a >= 350.0f) << a;
        // Stopped and taken back to the centre, so that each shot is a fresh approach to the
        // beetle.
        ballBody->setVelocity({0.0f, 0.0f});
        ballBody->setPosition({0.0f, 0.0f});
        Frames(0.3f);
    }
}

TEST_F(BeetleFootball, TheBotGoesRoundTheBallToPushItTowardsItsLine) {
    Play(false, BotState::Hard);
    engine::Rigidbody2D* body = bot->GetComponent<engine::Rigidbody2D>();
    // The bot starts between the ball and the line it pushes to.
    body->setPosition({0.0f, -3.0f});
    ballBody->setPosition({0.0f, 0.0f});
    // The bot pushes towards the bottom line, so it has to get above the ball first. From y = -3
    // that means going round it, for which it has 12 s.
    ASSERT_TRUE(RunUntil([&] { return bot->transform().position().y > 0.5f; }, 12.0f));
    EXPECT_GT(bot->transform().position().y, ball->transform().position().y);
    const float before = ball->transform().position().y;
    Frames(8.0f); // the dung is heavy: drag 10
    EXPECT_LT(ball->transform().position().y, before - 0.5f);
}

TEST_F(BeetleFootball, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Normal);
    engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    // The aims are asked for through a function, so they can follow the world as it changes during
    // the match.
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

TEST(BeetleFootballConfig, AGridTooFineToRebuildEveryStepKeepsTheDefault) {
    // The capture must exist before the record is read, or the message about the grid would be
    // missed.
    engine::LogCapture log;
    const BeetleFootballConfig c = BeetleFootballConfig::FromRecord(
        engine::RecordReader("DungBeetleFootball", nlohmann::json::parse(R"({"gridStep": 0.05})")));
    // Compared with a default-made config and not with a number, so the default can change without
    // touching this test.
    EXPECT_FLOAT_EQ(c.gridStep, BeetleFootballConfig{}.gridStep);
    EXPECT_TRUE(log.Contains("too fine"));
}

} // namespace
