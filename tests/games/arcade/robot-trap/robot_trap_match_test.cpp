// Whole robot trap matches through the shell's own start path, and the template's
// answers to a broken or refused record.
#include "robot_trap_fixture.h"

#include "games/record_cases.h"

#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/ui/joystick.h"

#include "engine/assets/record_reader.h"

#include <map>
#include <nlohmann/json.hpp>

namespace robot_test {
namespace {

// Plays whole matches by letting a monkey press on the screen, then reads the outcome from the
// recorded end events, the revive offers and the last reported health. The record tests take the
// other direction: they feed good, odd and broken JSON to the config loader, first by itself and
// then by writing RobotTrap.json into the test's asset folder before a game is started. That order
// matters, since the template loads its config while the arena is being built. PlayOut just
// forwards to the shared monkey loop, with closeOffers saying whether revive offers are dismissed
// on the way.
class RobotMatch : public RobotWorld {
protected:
    void PlayOut(engine::Monkey& monkey, float seconds, bool closeOffers) {
        MonkeyPlay(monkey, seconds, closeOffers);
    }
};

TEST_F(RobotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    // The touch area stops at 959, half of the 1920 height used in the two-player test, so no
    // finger lands on the bot's half.
    engine::Monkey monkey(1, {{{0, 0}, {1080, 959}}});
    Start(1, false, BotState::Normal);
    // Offers are closed here because a red loss against the bot opens one, and the match has no
    // winner until it is answered.
    PlayOut(monkey, 600.0f, true);
    // Either side may win, so the sum is checked: exactly one end event of the two kinds.
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    ASSERT_EQ(ReportLines("match-end").size(), 1u);
    // The loser's health stands at the losing value on the bar; a red loss went
    // through the revive offer first.
    if (Count("end P2") == 1) {
        EXPECT_FALSE(offers.empty());
        EXPECT_EQ(Reported(GamePlayer::P1), 0);
    } else {
        EXPECT_EQ(Reported(GamePlayer::P2), 0);
    }
}

// Only a stick somebody holds is drawn: the bot's half shows none.
TEST_F(RobotMatch, TheBotsStickIsHiddenAndBothShowForTwoPlayers) {
    for (bool pvsP : {false, true}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot");
        Play(pvsP);
        Run(4.0f); // through the countdown into play
        std::map<std::string, bool> shown;
        // Passing true includes inactive objects, so a hidden stick enters the map as false
        // instead of being absent, and the comparison also fails on a missing or extra stick.
        for (auto* stick : game->GetComponentsInChildren<engine::ui::Joystick>(true))
            shown[stick->object().name()] = stick->object().activeInHierarchy();
        EXPECT_EQ(shown,
                  (std::map<std::string, bool>{{"JoystickBlue", pvsP}, {"JoystickRed", true}}));
        world().Destroy(game);
        Run(0.1f);
    }
}

TEST_F(RobotMatch, TwoPlayersOnBothHalvesReachAResultInTheShorterMatch) {
    engine::Monkey monkey(7, {{{0, 0}, {1080, 1920}}});
    // The flag is set before Start so that the match begins with 50 health in place of 100.
    manager->UseReduceWinPoint = true;
    Start(1, true);
    PlayOut(monkey, 600.0f, false);
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    EXPECT_TRUE(offers.empty());
    // "end P1" names P1 as the winner, so this picks the health left to the side that did not
    // fall.
    const int winner = Count("end P1") == 1 ? Reported(GamePlayer::P1) : Reported(GamePlayer::P2);
    EXPECT_GT(winner, 0);
    EXPECT_LE(winner, 50) << "half the health";
}

// ---- the authored record ----------------------------------------------------------

TEST(RobotTrapConfigRecord, OddValuesKeepTheirDefaultsAndAnEmptySlotListRefuses) {
    using Case = games_test::RecordCase<RobotTrapConfig>;
    const RobotTrapConfig d;
    // A row gives the JSON, a piece of the expected log text, whether the record is refused, and a
    // check on the loaded config, null for refused rows. In the three-turret row "Top" is kept,
    // "Nowhere" is unknown and the second "Top" is a repeat, leaving one slot.
    const Case cases[] = {
        {R"({"startScore": 60, "trapInterval": 0, "redColour": [255, 0, 0]})", "", false,
         [](const RobotTrapConfig& c) {
             return c.startScore == 60 && c.trapInterval == 0 && c.redColour.g == 0.0f;
         }},
        {R"({"startScore": 0})", "startScore", false,
         [&](const RobotTrapConfig& c) { return c.startScore == d.startScore; }},
        {R"({"startScore": 20, "scoreToWinOrLose": 30})", "below the start", false,
         [&](const RobotTrapConfig& c) {
             // Starting at 20 with a losing value of 30 makes no sense as a pair, so both values
             // return to their defaults, not just one.
             return c.startScore == d.startScore && c.scoreToWinOrLose == d.scoreToWinOrLose;
         }},
        {R"({"bulletSpeed": "fast"})", "bulletSpeed", false,
         [&](const RobotTrapConfig& c) { return c.bulletSpeed == d.bulletSpeed; }},
        {R"({"turretSlots": [{"pos": "Top", "at": [0, 1]}, {"pos": "Nowhere", "at": [0, 0]},
             {"pos": "Top", "at": [1, 1]}]})",
         "unusable or repeated", false,
         [](const RobotTrapConfig& c) { return c.turretSlots.size() == 1; }},
        {R"({"bladeSlots": []})", "", true, nullptr},
        {R"({"turretSlots": [{"pos": 3}]})", "unusable", true, nullptr},
        {R"({"bladeSlots": "everywhere"})", "", true, nullptr},
        {R"([1, 2])", "not an object", false,
         [&](const RobotTrapConfig& c) { return c.bladeSlots.size() == d.bladeSlots.size(); }},
    };
    games_test::CheckRecordCases<RobotTrapConfig>("RobotTrap", cases);
}

TEST_F(RobotMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesTheDefaultArena) {
    {
        // The block ends this capture before the corrupt file is written, so the two loads are
        // judged by separate logs.
        engine::LogCapture log;
        const RobotTrapConfig c = RobotTrapConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
    }
    // A broken copy earlier in the roots hides the shipped one.
    shell_test::WriteFile(assets_ / "RobotTrap.json", "{\"startScore\": 40, \"bladeSlots\": ");
    engine::LogCapture log;
    Play(true);
    EXPECT_TRUE(log.Contains("RobotTrap"));
    // The 40 stands before the point where the JSON breaks off, and it must not leak into the
    // default arena.
    EXPECT_EQ(gm->startScore, RobotTrapConfig().startScore);
    EXPECT_EQ(traps->bladePositions.size(), RobotTrapConfig().bladeSlots.size());
}

TEST_F(RobotMatch, ARecordWithNoSlotToDrawFromIsRefusedAndTheShellGoesHome) {
    shell_test::WriteFile(assets_ / "RobotTrap.json", R"({"turretSlots": []})");
    engine::LogCapture log;
    // Start is used because Play asserts that a game with its managers appears, which a refused
    // record does not give.
    Start(1, false, BotState::Easy);
    Run(4.0f); // the loading panel, then the game's first frame
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_TRUE(Saw("home"));
    // The match closes with no winner, so neither player is credited for a game that did not
    // start.
    EXPECT_EQ(Count("end None"), 1);
}

} // namespace
} // namespace robot_test
