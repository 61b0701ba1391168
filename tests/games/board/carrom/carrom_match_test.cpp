// Whole matches on the real template: a scripted player pulling the striker
// against the bot to a result, two random players shown the striker's mark, and
// the authored record's refusals.
#include "carrom_fixture.h"

#include "games/board/carrom/carrom_monkey_mark.h"

#include "engine/assets/record_reader.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <random>

namespace carrom_test {
namespace {

class CarromGame : public CarromMatch {};

// Red slides the striker somewhere on the baseline and pulls straight back by a
// random length; every turn of the bot ends with a shot of its own.
TEST_F(CarromGame, AgainstTheBotToAResultWithEveryBotTurnShooting) {
    Begin(false);
    std::mt19937 pick(5);
    int redShots = 0, botTurns = 0, botShots = 0;
    bool botTurn = false, botShot = false;
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            if (Ready(false) && !botTurn) {
                botTurn = true;
                botShot = false;
                ++botTurns;
            }
            if (botTurn && !botShot && Striker(false).isShoot) {
                botShot = true;
                ++botShots;
            }
            if (Ready(true)) {
                botTurn = false;
                CarromStriker& s = Striker(true);
                s.MovePosition(std::uniform_real_distribution<float>(-5.0f, 5.0f)(pick));
                world().Frame(games_test::kFrame);
                const glm::vec2 at(s.transform().position());
                const float dx = std::uniform_real_distribution<float>(-2.0f, 2.0f)(pick);
                const float dy = std::uniform_real_distribution<float>(2.0f, 5.0f)(pick);
                Pull(true, at - glm::vec2(dx, dy));
                redShots += s.isShoot;
            }
            return false;
        },
        1800.0f);
    ASSERT_TRUE(ended) << "red " << controller->redPlayerScore << " blue "
                       << controller->bluePlayerScore;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0] == GamePlayer::P1 || results[0] == GamePlayer::P2);
    const int winner =
        results[0] == GamePlayer::P1 ? controller->redPlayerScore : controller->bluePlayerScore;
    EXPECT_EQ(winner, 5);
    EXPECT_GE(redShots, 1);
    EXPECT_GE(botTurns, 1);
    EXPECT_GE(botShots, botTurns - 1) << "a bot turn passed without a shot";
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST(CarromConfigRecord, TheReviveSwitchOnIsRefusedAndOddValuesKeepTheirDefaults) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const CarromConfig defaults;
    const auto on = CarromConfig::FromRecord(
        engine::RecordReader("Carrom", nlohmann::json::parse(R"({"useRevivalBotMode": true})")));
    EXPECT_FALSE(on.refusal.empty());
    const auto odd = CarromConfig::FromRecord(engine::RecordReader(
        "Carrom", nlohmann::json::parse(
                      R"({"useRevivalBotMode": false, "speed": -2, "bounciness": 3,
                          "baselineY": 40, "botForce": 12})")));
    EXPECT_TRUE(odd.refusal.empty());
    EXPECT_EQ(odd.speed, defaults.speed);
    EXPECT_EQ(odd.bounciness, defaults.bounciness);
    EXPECT_EQ(odd.baselineY, defaults.baselineY);
    EXPECT_EQ(odd.botForce, 12.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(CarromConfig::Load().refusal.empty());
    engine::Log::SetEcho(true);
}

TEST_F(CarromGame, ARefusedTableEndsTheMatchWithoutAResult) {
    world().RegisterTemplate("RefusedCarrom", [](engine::World& w, engine::Object& root) {
        CarromConfig c;
        c.useRevivalBotMode = true;
        c.refusal = "'useRevivalBotMode' is on, but the game has no revive handler";
        BuildCarrom(w, root, c);
    });
    Settings(1, false);
    ASSERT_NE(Arrive("RefusedCarrom"), nullptr);
    world().Frame(games_test::kFrame);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Carrom: the game does not start"));
    EXPECT_EQ(world().FindObjectOfType<CarromController>(), nullptr);
}

} // namespace
} // namespace carrom_test

namespace carrom_test {
namespace {

// Two people's random fingers, shown the striker's mark as headless runs show
// them, pocket their pucks to a result; without the mark they drop the striker
// about as often as a puck and never reach the target.
TEST_F(CarromGame, TwoRandomPlayersShownTheStrikersMarkReachTheTarget) {
    Begin(true);
    for (bool red : {true, false})
        ASSERT_NE(Striker(red).GetComponent<CarromMonkeyMark>(), nullptr);
    EXPECT_TRUE(Striker(true).GetComponent<CarromMonkeyMark>()->Shot().has_value());
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    ASSERT_TRUE(RunUntil(
        [&] {
            monkey.Step(world().input(), games_test::kFrame);
            return !results.empty();
        },
        900.0f))
        << "red " << controller->redPlayerScore << " blue " << controller->bluePlayerScore;
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
} // namespace carrom_test
