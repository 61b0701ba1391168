// Bumper cars on the authored template: who loses at the penalty limit, the
// shown penalties, the box, the road's pace after a restore, the bot's levels, an
// empty template list, and whole matches to a result.
#include "games/match_fixture.h"

#include "games/arcade/bumper-cars/bumper_cars.h"
#include "games/arcade/bumper-cars/bumper_cars_config.h"
#include "games/arcade/bumper-cars/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace bumper_cars_test {
namespace {

class BumperWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/bumper-cars");
        RegisterBumperCars(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("BumperCars");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<TJController>();
        ASSERT_NE(controller, nullptr);
    }
    engine::Object* game = nullptr;
    TJController* controller = nullptr;
};

// ---- the penalty limit ---------------------------------------------------------

struct LimitCase {
    int red, blue, limit;
    std::optional<bool> loserRed;
};

TEST(BumperCarsRules, RedIsTestedFirstAtTheLimit) {
    const LimitCase kCases[] = {
        {4, 4, 4, true}, {4, 0, 4, true},  {3, 4, 4, false},        {3, 3, 4, std::nullopt},
        {2, 2, 2, true}, {1, 2, 2, false}, {1, 1, 2, std::nullopt}, {10, 10, 4, true},
    };
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.red) + "/" + std::to_string(c.blue) + " limit " +
                     std::to_string(c.limit));
        EXPECT_EQ(bumper_cars::PenaltyLoserIsRed(c.red, c.blue, c.limit), c.loserRed);
    }
}

// The fourth hit loses (the second in the shorter match), told after half a real
// second, and a hit past the end changes nothing.
TEST_F(BumperWorld, TheLimitIsFourOrTwoAndTheWinnerIsToldOnce) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int limit = reduce ? 2 : 4;
        EXPECT_EQ(controller->maxscore, limit);
        for (int i = 0; i < limit - 1; ++i)
            controller->UpdateScore(true, 1);
        Frames(1.0f);
        EXPECT_TRUE(results.empty());
        controller->UpdateScore(true, 1);
        EXPECT_TRUE(results.empty()); // the wait comes first
        controller->UpdateScore(false, 10);
        Frames(1.0f);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
        EXPECT_EQ(Reported(GamePlayer::P1), limit);
        Leave(game);
    }
}

TEST_F(BumperWorld, ThePenaltyShownStaysWithinZeroAndTen) {
    Play(true);
    controller->UpdateScore(false, 25);
    EXPECT_EQ(Reported(GamePlayer::P2), 10);
    controller->UpdateScore(true, -3);
    EXPECT_EQ(Reported(GamePlayer::P1), 0);
}

TEST_F(BumperWorld, ABoxEndsTheMatchAtOnceForTheCarThatTouchedIt) {
    Play(true);
    controller->SetPlayerDead(false);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// Pause and score notices put the clock back to 1; the road's own pace returns.
TEST_F(BumperWorld, TheRoadsPaceComesBackAfterARestore) {
    Play(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    engine::Time::setTimeScale(1.0f);
    world().Frame(games_test::kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    engine::Time::setTimeScale(0.01f); // slowed time is left alone
    world().Frame(games_test::kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    Leave(game);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BumperWorld, TheBotsFanWidensAndItsShovesSoftenWithTheLevel) {
    struct Level {
        BotState state;
        int rays;
        float distance, speed;
    };
    const Level kLevels[] = {{BotState::Easy, 10, 12.0f, 18.0f},
                             {BotState::Normal, 17, 10.0f, 12.0f},
                             {BotState::Hard, 24, 9.9f, 6.0f}};
    for (const Level& l : kLevels) {
        SCOPED_TRACE(static_cast<int>(l.state));
        Play(false, l.state);
        TrafficJamBot* bot = controller->ComInput.get();
        ASSERT_NE(bot, nullptr);
        EXPECT_TRUE(bot->enabled());
        EXPECT_FALSE(controller->Player2Input->enabled());
        EXPECT_EQ(bot->hits, l.rays);
        EXPECT_FLOAT_EQ(bot->DistanRay, l.distance);
        EXPECT_FLOAT_EQ(bot->SpeedBot, l.speed);
        Leave(game);
    }
}

TEST(BumperCarsConfigTest, AnEmptyAuthoredListRefusesToStart) {
    for (const char* record : {R"({"barriers": []})", R"({"spawners": []})", R"({})"}) {
        SCOPED_TRACE(record);
        const BumperCarsConfig c = BumperCarsConfig::FromRecord(
            engine::RecordReader("BumperCars", nlohmann::json::parse(record)));
        EXPECT_EQ(c.refusal.empty(), std::string(record) == "{}");
    }
}

// ---- whole matches -----------------------------------------------------------

TEST_F(BumperWorld, BotMatchesPlayToAResultAtEveryLevel) {
    for (const BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        // Red's finger rests on its stick in a barrier lane, which holds the car on
        // the road: the road decides.
        TrafficJCar* red = controller->redCar.get();
        ASSERT_NE(red, nullptr);
        red->rigi->setPosition({2.4f, red->transform().position().y});
        red->PointDown();
        EXPECT_TRUE(RunUntil([&] { return !results.empty(); }, 300.0f));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::None);
        Leave(game);
    }
}

} // namespace
} // namespace bumper_cars_test
