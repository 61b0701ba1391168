// Crab volley on its authored template: who drives the top crab, the serve, the
// floors' points, the first to the target winning, and a whole bot match.
#include "games/ball/crab-volley/ball_crabby.h"
#include "games/ball/crab-volley/crab_volley_config.h"
#include "games/ball/crab-volley/crabby_com.h"
#include "games/ball/crab-volley/crabby_input.h"
#include "games/ball/crab-volley/crabby_player.h"
#include "games/ball/crab-volley/crabby_volley_manager.h"
#include "games/ball/crab-volley/register.h"
#include "games/match_fixture.h"
#include <nlohmann/json.hpp>

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kEntry = 11;

// Fixture for the tests below. Play fills the raw pointers, which point into the match it has just
// started and are good only until that match is destroyed. Results belong to the fixture and
// outlast a match, so a test that plays several matches clears them itself.
class CrabVolley : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/crab-volley");
        RegisterCrabVolley(world());
    }

    // The settings go in before the template arrives, since the match is set up from them. The
    // manager and the ball are looked up only afterwards, because they come with the template.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("CrabVolley");
        ASSERT_NE(game, nullptr);
        manager_ = CrabbyVolleyManager::Instance();
        ASSERT_NE(manager_, nullptr);
        ball = world().Find("Palla")->GetComponent<BallCrabby>();
        ballBody = ball->thisRigidbody.get();
    }

    // Puts the ball just off a floor, moving into it.
    void ThrowAtFloor(bool top) {
        // The bottom throw starts at y = -7.6 moving down at 6 units a second, the top one mirrors
        // it, so contact follows within a few frames.
        const float y = top ? 7.6f : -7.6f;
        ballBody->setPosition({2.0f, y});
        ballBody->setVelocity({0.0f, top ? 6.0f : -6.0f});
    }

    engine::Object* game = nullptr;
    CrabbyVolleyManager* manager_ = nullptr;
    BallCrabby* ball = nullptr;
    engine::Rigidbody2D* ballBody = nullptr;
};

TEST_F(CrabVolley, TheRivalAndLevelDecideWhoDrivesTheTopCrab) {
    struct Case {
        bool pvsP;
        BotState level;
        float speed;
    };
    // The first case pairs two players with Hard yet expects 0.5, the Easy rate: the level changes
    // the bot's speed only when the bot plays.
    for (const Case& c : {Case{true, BotState::Hard, 0.5f}, Case{false, BotState::Easy, 0.5f},
                          Case{false, BotState::Normal, 1.5f}, Case{false, BotState::Hard, 4.0f}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + " level " +
                     std::to_string(static_cast<int>(c.level)));
        Play(c.pvsP, c.level);
        engine::Object* blue = world().Find("CrabbyBlue");
        auto* bot = blue->GetComponent<CrabbyCom>();
        // Bot and player components sit on the same crab, and exactly one of them may be enabled,
        // or two drivers would move it.
        EXPECT_EQ(bot->enabled(), !c.pvsP);
        EXPECT_EQ(blue->GetComponent<CrabbyPlayer>()->enabled(), c.pvsP);
        ASSERT_NE(manager_->inputCom.get(), nullptr);
        EXPECT_EQ(manager_->inputCom->object().activeSelf(), c.pvsP);
        EXPECT_FLOAT_EQ(bot->speed, c.speed);
        // The old match must be gone before the next Play, so that the lookups by name and through
        // Instance() find the new one.
        world().DestroyImmediate(game);
        world().Frame(games_test::kFrame);
    }
}

TEST_F(CrabVolley, TheServeGoesTowardsRedThreeSecondsAfterTheStartWhateverTheCount) {
    Play(true);
    // A condition that is never true makes RunUntil run for the full time. With the 0.3 s window
    // below, the serve has to fall between 2.9 and 3.2 s.
    RunUntil([&] { return false; }, 2.9f);
    EXPECT_FALSE(ball->served());
    EXPECT_EQ(ballBody->velocity(), glm::vec2(0.0f));
    ASSERT_TRUE(RunUntil([&] { return ball->served(); }, 0.3f));
    world().Frame(games_test::kFrame);
    const glm::vec2 v = ballBody->velocity();
    // Red holds the lower half, so a serve towards it has a negative y. The sideways part may have
    // either sign, hence the absolute value.
    EXPECT_LT(v.y, -4.0f);
    EXPECT_LE(std::abs(v.x), 5.5f);
}

TEST_F(CrabVolley, EachNewFloorContactScoresForTheOtherSideAndPlayGoesOn) {
    Play(true);
    RunUntil([&] { return ball->served(); }, 4.0f);
    ThrowAtFloor(false);
    ASSERT_TRUE(RunUntil([&] { return manager_->blueCarScore == 1; }, 1.0f));
    // The throw sets the ball off the floor again, which makes this a new contact and so a second
    // point for blue.
    ThrowAtFloor(false);
    ASSERT_TRUE(RunUntil([&] { return manager_->blueCarScore == 2; }, 1.0f));
    ThrowAtFloor(true);
    ASSERT_TRUE(RunUntil([&] { return manager_->redCarScore == 1; }, 1.0f));
    // Blue is reported as P2 and red as P1.
    EXPECT_EQ(Reported(GamePlayer::P2), 2);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
    EXPECT_TRUE(results.empty());
    // A ball lying on the floor counts once, however long it stays.
    ballBody->setPosition({-2.0f, -8.3f + 0.56f});
    ballBody->setVelocity({0.0f, -0.5f});
    // The ball starts at y = -7.74 and barely moves. A whole second there may raise blue's score
    // from 2 to 3 and no further.
    RunUntil([&] { return false; }, 1.0f);
    EXPECT_EQ(manager_->blueCarScore, 3);
}

TEST_F(CrabVolley, TheFirstSideToTheTargetWinsAtOnceAndLaterPointsDoNotCount) {
    struct Case {
        bool reduce;
        int target;
    };
    for (const Case& c : {Case{false, 10}, Case{true, 5}}) {
        SCOPED_TRACE(c.target);
        results.clear();
        Play(false, BotState::Hard, c.reduce);
        EXPECT_EQ(manager_->maxScore, c.target);
        // Points are given directly, without the ball; true means a point for blue. With a target
        // of 10, nine points leave the match open and the tenth ends it.
        for (int i = 0; i < c.target - 1; ++i)
            manager_->UpdateScore(true, 1);
        EXPECT_TRUE(results.empty());
        manager_->UpdateScore(true, 1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P2); // no revive for the bot's win
        // Red's late point must be dropped altogether: the score stays 0 and no second result is
        // reported.
        manager_->UpdateScore(false, 1);
        EXPECT_EQ(manager_->redCarScore, 0);
        EXPECT_EQ(results.size(), 1u);
        world().DestroyImmediate(game);
        world().Frame(games_test::kFrame);
    }
}

TEST_F(CrabVolley, AFingerInTheOtherHalfSetsTheCrabIdleWhileItFollowsItsOwn) {
    Play(true);
    auto* red = world().Find("CrabbyRed")->GetComponent<CrabbyPlayer>();
    const glm::vec2 start(red->transform().position());
    // Two separate ids, so that the two touches count as different fingers. The first lands in
    // red's lower half, the second in the upper half.
    const int own = NextFinger(), other = NextFinger();
    world().input().Push({own, engine::PointerEvent::Down, {900.0f, 500.0f}});
    world().input().Push({other, engine::PointerEvent::Down, {200.0f, 1500.0f}});
    RunUntil([&] { return false; }, 0.5f);
    const glm::vec2 now(red->transform().position());
    EXPECT_GT(now.x, start.x + 1.0f); // towards its own finger, on the right
    EXPECT_LT(now.y, 0.0f);
    // Movement and animation are checked apart: the crab has moved right, yet the later touch in
    // the other half has set it idle.
    EXPECT_FALSE(red->IsAnimation()); // the top finger came last
    world().input().Push({own, engine::PointerEvent::Up, {900.0f, 500.0f}});
    world().input().Push({other, engine::PointerEvent::Up, {200.0f, 1500.0f}});
    // With both fingers lifted, the crab has 2 s to return to within 0.2 of its start.
    RunUntil([&] { return false; }, 2.0f);
    EXPECT_LT(glm::distance(glm::vec2(red->transform().position()), start), 0.2f);
}

TEST_F(CrabVolley, ABallThatComesToRestIsServedAgain) {
    Play(false, BotState::Easy);
    RunUntil([&] { return ball->served(); }, 4.0f);
    // Low in the bot's half, where the bot never goes.
    ballBody->setPosition({3.5f, 1.5f});
    ballBody->setVelocity({0.0f, 0.0f});
    // The ball was left with no speed, and the bot does not reach it, so a speed above 3 after
    // this wait has to come from a new serve.
    RunUntil([&] { return false; }, 3.2f);
    EXPECT_GT(glm::length(ballBody->velocity()), 3.0f);
}

TEST_F(CrabVolley, TheBotAgainstRandomFingersPlaysToAWinnerAtTheTarget) {
    Play(false, BotState::Hard, true);
    // A fixed seed repeats the same fingers on each run. The rectangle keeps them in the lower
    // half, so the top crab is left to the bot.
    engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    RunUntil(
        [&] {
            // The condition also feeds the monkey, so fingers keep coming for as long as the match
            // is being run.
            monkey.Step(world().input(), games_test::kFrame);
            return !results.empty();
        },
        900.0f);
    ASSERT_EQ(results.size(), 1u);
    const int winner =
        results[0] == GamePlayer::P1 ? manager_->redCarScore : manager_->blueCarScore;
    const int loser = results[0] == GamePlayer::P1 ? manager_->blueCarScore : manager_->redCarScore;
    // Play was called with the reduced target, so the winner stands at exactly 5.
    EXPECT_EQ(winner, 5);
    EXPECT_LT(loser, 5);
}

TEST(CrabVolleyConfig, UnusableValuesKeepTheirDefaults) {
    // The capture has to exist before FromRecord runs, or the messages checked at the end would be
    // missed.
    engine::LogCapture log;
    // Each value breaks a different rule: two speeds for three levels, a red start at y = 3 in the
    // upper half, and a negative mass.
    const CrabVolleyConfig c = CrabVolleyConfig::FromRecord(engine::RecordReader(
        "CrabVolley",
        nlohmann::json::parse(R"({"botSpeeds": [1, 2], "redStart": [0, 3], "ballMass": -1})")));
    const CrabVolleyConfig d;
    // Comparing with a default-built config keeps the test valid when the defaults are tuned.
    EXPECT_EQ(c.botSpeeds, d.botSpeeds);
    EXPECT_EQ(c.redStart, d.redStart);
    EXPECT_EQ(c.ballMass, d.ballMass);
    EXPECT_TRUE(log.Contains("'botSpeeds' needs one rate"));
    EXPECT_TRUE(log.Contains("'redStart/blueStart' must lie"));
    EXPECT_TRUE(log.Contains("'ballMass'"));
}

} // namespace
