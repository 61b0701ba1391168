// Racing on the authored template: the lap gates as a table of crossing orders,
// recovery from any order, both cars' notices, the barrier speed, the bot's
// levels and start delay, the revive, the record and whole matches to a result.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/racing/racing_car.h"
#include "games/arcade/racing/racing_config.h"
#include "games/arcade/racing/racing_gates.h"
#include "games/arcade/racing/racing_manager.h"
#include "games/arcade/racing/register.h"
#include "games/arcade/shared/up_axis.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace racing_test {
namespace {

using Gate = CheckPointPool::CheckPointPosition;

// Crossings written as letters: T, M, B the gates, F the finish line. The laps
// counted.
int Drive(racing::CarGates& car, const std::string& crossings) {
    int laps = 0;
    for (char k : crossings) {
        switch (k) {
        case 'T':
            car.Top();
            break;
        case 'M':
            car.Middle();
            break;
        case 'B':
            car.Bottom();
            break;
        case 'F':
            laps += car.Finish();
            break;
        }
    }
    return laps;
}

struct LapCase {
    const char* crossings;
    int laps;
};

TEST(RacingLaps, ACrossingOrderCountsTheLapsItDrives) {
    const LapCase kCases[] = {
        {"TMBF", 1},         {"F", 0}, // no pass allowed
        {"FTMBF", 1},                  // the start's crossing counts nothing
        {"TTMBF", 1},                  // the top gate twice
        {"TMMBF", 1},                  // the middle gate twice
        {"TMBBF", 1},                  // the bottom gate twice
        {"TMBFF", 1},                  // a second crossing without gates
        {"TMBFTMBFTMBF", 3},           //
        {"MBF", 0},                    // the top gate missed
        {"TBF", 0},                    // the middle gate missed
        {"TMF", 0},                    // the bottom gate missed
        {"TMFBF", 1},                  // the early crossing changes nothing
        {"TMTBF", 0},                  // back through the top gate before the bottom
        {"TMTBMBF", 1},                // ... and on round through the middle gate
        {"TMTBTMBF", 1},               // ... or round again from the top
        {"FBMT", 0},                   // the loop driven backwards
        {"FBMTMBF", 1},                // ... then forwards again
        {"BMTFBMTF", 0},               // backwards for two laps
        {"TMBMF", 1},                  // back over the middle gate after the pass
        {"TMTBTMBFTMBF", 2},           // out of order, then two clean laps
    };
    for (const LapCase& c : kCases) {
        SCOPED_TRACE(c.crossings);
        racing::CarGates car;
        EXPECT_EQ(Drive(car, c.crossings), c.laps);
    }
}

// Whatever a car crossed before, one clean lap after it always counts once.
TEST(RacingLaps, NoCrossingOrderKeepsACarFromItsNextLap) {
    const char kinds[] = {'T', 'M', 'B', 'F'};
    for (int n = 0; n < 4 * 4 * 4 * 4 * 4 * 4; ++n) {
        std::string before;
        for (int k = n, i = 0; i < 6; ++i, k /= 4)
            before += kinds[k % 4];
        SCOPED_TRACE(before);
        racing::CarGates car;
        Drive(car, before);
        Drive(car, "F"); // a pass already allowed is taken first
        ASSERT_EQ(Drive(car, "TMBF"), 1);
    }
}

TEST(RacingLaps, EveryThirdLapIsNoticed) {
    for (int laps = 1; laps <= 10; ++laps) {
        SCOPED_TRACE(laps);
        EXPECT_EQ(racing::LapNoticed(laps), laps == 3 || laps == 6 || laps == 9);
    }
}

TEST(RacingTurn, ACarTurnsTheShortWayByAtMostItsStep) {
    struct Case {
        float from, to, step, want;
    };
    const Case kCases[] = {{0, 90, 30, 30},       {0, -90, 30, -30}, {170, -170, 30, 190},
                           {-170, 170, 30, -190}, {10, 20, 30, 20},  {0, 180, 400, 180}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_FLOAT_EQ(arcade::TurnDegrees(c.from, c.to, c.step), c.want);
    }
}

// ---- the template -----------------------------------------------------------------

class RacingWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/racing");
        RegisterRacing(world());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildRacing(w, root, RacingConfig::Load());
        });
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Racing");
        ASSERT_NE(game, nullptr);
        racer = game->GetComponentInChildren<Brimo::RacingCarManager>();
        line = game->GetComponentInChildren<CheckPointCar>();
        ASSERT_NE(racer, nullptr);
        ASSERT_NE(line, nullptr);
    }
    engine::Object* Car(bool red) {
        return game->Find(red ? racing::kRedCarName : racing::kBlueCarName);
    }
    // One lap of the named car through the finish line's own entry points.
    void Lap(const char* car) {
        line->PassGate(car, Gate::Top);
        line->PassGate(car, Gate::Middle);
        line->PassGate(car, Gate::Bottom);
        line->CrossFinish(car);
    }
    std::vector<bool> Notices(GamePlayer p) const {
        std::vector<bool> out;
        for (const games_test::ScoreReport& s : scores)
            if (s.player == p)
                out.push_back(s.isNoti);
        return out;
    }

    engine::Object* game = nullptr;
    Brimo::RacingCarManager* racer = nullptr;
    CheckPointCar* line = nullptr;
};

// Each car's laps go to its own player, with the same notice rule for both.
TEST_F(RacingWorld, EachCarsLapsAreItsPlayersAndBothAreNoticedAlike) {
    Play(true);
    const std::vector<bool> want{false, false, true, false, false, true, false, false, true};
    for (int i = 0; i < 9; ++i) {
        Lap(racing::kRedCarName);
        Lap(racing::kBlueCarName);
    }
    line->PassGate("Somebody", Gate::Top); // not a car: ignored
    line->CrossFinish("Somebody");
    EXPECT_EQ(racer->blueCarScore, 9);
    EXPECT_EQ(racer->redCarScore, 9);
    EXPECT_EQ(Notices(GamePlayer::P1), want);
    EXPECT_EQ(Notices(GamePlayer::P2), want);
    EXPECT_TRUE(results.empty());
    Lap(racing::kBlueCarName);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
}

// One car's crossings leave the other's progress alone.
TEST_F(RacingWorld, OneCarsGatesDoNotOpenTheOthersPass) {
    Play(true);
    line->PassGate(racing::kRedCarName, Gate::Top);
    line->PassGate(racing::kRedCarName, Gate::Middle);
    line->PassGate(racing::kBlueCarName, Gate::Bottom);
    line->PassGate(racing::kRedCarName, Gate::Bottom);
    line->CrossFinish(racing::kBlueCarName);
    EXPECT_EQ(racer->redCarScore, 0);
    line->CrossFinish(racing::kRedCarName);
    EXPECT_EQ(racer->blueCarScore, 1);
}

TEST_F(RacingWorld, TheTargetIsTenOrFiveAndRedAtItWins) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(false, BotState::Easy, reduce);
        const int target = reduce ? 5 : 10;
        EXPECT_EQ(racer->maxScore, target);
        for (int i = 0; i < target - 1; ++i)
            Lap(racing::kRedCarName);
        EXPECT_TRUE(results.empty());
        Lap(racing::kRedCarName);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        Leave(game);
    }
}

// The bot's win is offered once; a watched revive clears only its laps, and it
// must drive the whole target again.
TEST_F(RacingWorld, TheBotsWinIsOfferedAndAReviveClearsOnlyItsLaps) {
    Play(false, BotState::Normal, true);
    Lap(racing::kRedCarName);
    for (int i = 0; i < 5; ++i)
        Lap(racing::kBlueCarName);
    Lap(racing::kBlueCarName); // a later lap raises nothing new
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(racer->redCarScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_EQ(racer->blueCarScore, 1);
    for (int i = 0; i < 4; ++i)
        Lap(racing::kBlueCarName);
    EXPECT_EQ(offers.size(), 1u);
    Lap(racing::kBlueCarName);
    EXPECT_EQ(offers.size(), 2u);
}

// Grass slows a car to 70 %; back on the asphalt it has exactly its full speed.
TEST_F(RacingWorld, GrassSlowsACarAndTheTrackGivesItsSpeedBack) {
    Play(true);
    engine::Object* red = Car(true);
    ASSERT_NE(red, nullptr);
    auto* car = red->GetComponent<RacingCarPlayer>();
    auto* body = red->GetComponent<engine::Rigidbody2D>();
    const RacingConfig c = RacingConfig::Load();
    struct Stop {
        const char* where;
        glm::vec2 at;
        float speed;
    };
    const Stop kStops[] = {{"infield", {0, 0}, 0.7f},        {"left straight", {-2.65f, 0.9f}, 1},
                           {"outside", {-4.8f, 0.9f}, 0.7f}, {"top straight", {0, 4.65f}, 1},
                           {"top grass", {0, 7.5f}, 0.7f},   {"bottom straight", {0, -4.65f}, 1}};
    for (const Stop& s : kStops) {
        SCOPED_TRACE(s.where);
        body->setPosition(s.at);
        Frames(0.1f);
        EXPECT_FLOAT_EQ(car->moveSpeed, s.speed * c.defaultMoveSpeed);
    }
}

TEST_F(RacingWorld, TheBotWaitsThreeSecondsThenDrivesAtItsLevelsSpeedOverGrassOrNot) {
    struct Level {
        BotState state;
        float speed;
    };
    const Level kLevels[] = {
        {BotState::Easy, 8.0f}, {BotState::Normal, 9.2f}, {BotState::Hard, 10.0f}};
    for (const Level& l : kLevels) {
        SCOPED_TRACE(static_cast<int>(l.state));
        Play(false, l.state);
        auto* com = Car(false)->GetComponent<RacingCarCom>();
        ASSERT_TRUE(com->enabled());
        EXPECT_FALSE(Car(false)->GetComponent<RacingCarPlayer>()->enabled());
        EXPECT_FLOAT_EQ(com->moveSpeed, l.speed);
        const RacingConfig c = RacingConfig::Load();
        const glm::vec3 start = com->transform().position();
        EXPECT_NEAR(glm::distance(glm::vec2(start), c.waypoints[0]), 0.0f, 1e-4f);
        Frames(2.9f);
        EXPECT_NEAR(glm::distance(com->transform().position(), start), 0.0f, 1e-4f);
        Frames(0.2f);
        // Straight up the left straight (across the finish grass edge or not) at its speed.
        const glm::vec3 a = com->transform().position();
        Frames(0.1f);
        const glm::vec3 b = com->transform().position();
        EXPECT_NEAR(glm::distance(a, b) / 0.1f, l.speed, 0.05f * l.speed);
        Leave(game);
    }
}

TEST_F(RacingWorld, TheBotsCarDrivesItsLapsThroughTheGates) {
    Play(false, BotState::Hard);
    EXPECT_TRUE(RunUntil([&] { return racer->redCarScore >= 2; }, 30.0f));
}

// ---- the authored record ----------------------------------------------------------

TEST(RacingConfigRecord, AnUnusableLoopRefusesAndOddValuesKeepTheirDefaults) {
    using Case = games_test::RecordCase<RacingConfig>;
    const RacingConfig d;
    const Case cases[] = {
        {R"({"waypoints": []})", "waypoints", true, nullptr},
        {R"({"waypoints": [[1, 2]]})", "waypoints", true, nullptr},
        {R"({"waypoints": [[0, 0], [1, 1]]})", "", false,
         [](const RacingConfig& c) { return c.waypoints.size() == 2; }},
        {R"({"innerHalf": [5, 3]})", "innerHalf", false,
         [&](const RacingConfig& c) { return c.innerHalf == d.innerHalf; }},
        {R"({"defaultMoveSpeed": -1})", "defaultMoveSpeed", false,
         [&](const RacingConfig& c) { return c.defaultMoveSpeed == d.defaultMoveSpeed; }},
    };
    games_test::CheckRecordCases<RacingConfig>("Racing", cases);
}

TEST_F(RacingWorld, TheShippedRecordLoadsCleanAndARefusedOneEndsWithoutAResult) {
    {
        engine::LogCapture log;
        const RacingConfig c = RacingConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
    }
    RacingConfig bad;
    bad.refusal = "no loop";
    world().RegisterTemplate("RacingRefused", [bad](engine::World& w, engine::Object& root) {
        BuildRacing(w, root, bad);
    });
    Settings(1, false);
    engine::LogCapture log;
    engine::Object* refused = Arrive("RacingRefused");
    Frames(0.1f);
    EXPECT_EQ(refused->GetComponentInChildren<Brimo::RacingCarManager>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_EQ(Count("end None"), 1);
}

// ---- whole matches ----------------------------------------------------------------

using RacingBotMatch = arcade_test::WholeMatchAtLevel<RacingWorld>;

TEST_P(RacingBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, RacingBotMatch, arcade_test::kLevels);

using RacingMatch = arcade_test::WholeMatch<RacingWorld>;

// Random fingers shown the way round, as the headless runs show them, drive laps.
TEST_F(RacingMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    engine::Monkey monkey(3, {{{0, 0}, {1080, 959}}, {{0, 960}, {1080, 1920}}});
    monkey.SetAims([&] { return engine::MonkeyAimsOf(world()); });
    manager->UseReduceWinPoint = true;
    Start(1, true);
    MonkeyPlay(monkey, 900.0f, false);
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace racing_test
