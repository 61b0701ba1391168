// Whole king of the yard matches through the shell's own start path, and the
// template's answers to a broken or refused record.
#include "king_yard_fixture.h"

#include "games/record_cases.h"

#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/ui/joystick.h"

#include <map>
#include <nlohmann/json.hpp>

namespace king_yard_test {
namespace {

using YardMatch = YardWorld;

// The winner stands at the target on the bar; the loser below it.
class YardBotMatch : public YardWorld, public ::testing::WithParamInterface<BotState> {};

// The monkey's touches are confined to the lower half, y from 0 to 959, so they can only work the
// red side while the bot plays blue. Exactly one end event is allowed, which is what lets the next
// lines read "not P1" as "P2 won".
TEST_P(YardBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    engine::Monkey monkey(3, {{{0, 0}, {1080, 959}}});
    Start(1, false, GetParam());
    MonkeyPlay(monkey, 900.0f, true);
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    // The target comes from a default-built config while the match loads the shipped record, so
    // the two must agree on scoreToWinOrLose or this test fails.
    const int target = KingYardConfig().scoreToWinOrLose / 2; // the shorter match is on
    const bool redWon = Count("end P1") == 1;
    EXPECT_EQ(Reported(redWon ? GamePlayer::P1 : GamePlayer::P2), target);
    EXPECT_LT(Reported(redWon ? GamePlayer::P2 : GamePlayer::P1), target);
}

INSTANTIATE_TEST_SUITE_P(Levels, YardBotMatch,
                         ::testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

// Here the touches cover the full 1080 by 1920 screen, so both sticks get moved. The offer list
// must stay empty because a revive is only for a player beaten by the bot.
TEST_F(YardMatch, TwoPlayersOnBothHalvesReachAResult) {
    engine::Monkey monkey(7, {{{0, 0}, {1080, 1920}}});
    Start(1, true);
    MonkeyPlay(monkey, 900.0f, false);
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    EXPECT_TRUE(offers.empty());
}

// Only a stick somebody holds is drawn: the bot's half shows none.
TEST_F(YardMatch, TheBotsStickIsHiddenAndBothShowForTwoPlayers) {
    for (bool pvsP : {false, true}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot");
        Play(pvsP);
        Run(4.0f);
        std::map<std::string, bool> shown;
        // Passing true includes inactive objects; without it the hidden blue stick would be
        // missing from the map instead of being recorded as false, and the comparison would fail.
        for (auto* stick : game->GetComponentsInChildren<engine::ui::Joystick>(true))
            shown[stick->object().name()] = stick->object().activeInHierarchy();
        EXPECT_EQ(shown,
                  (std::map<std::string, bool>{{"JoystickBlue", pvsP}, {"JoystickRed", true}}));
        // The yard is left before the next pass so that the second mode starts from a newly built
        // game.
        Leave(game);
    }
}

// Standing still is the idle clip and a silent loop; the first input turns both on.
TEST_F(YardMatch, ARunnerStandingStillIsIdleAndSilentUntilItsFirstInput) {
    Play(true);
    Run(4.0f);
    KingYardCharacter* red = Runner(true);
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->anim.get()->IsPlaying(king_yard::kIdleClip));
    EXPECT_EQ(red->runningAudio.get()->volume(), 0.0f);
    // No frame runs between this call and the checks, so OnInput itself has to switch the clip and
    // raise the volume.
    red->OnInput(glm::vec2(1.0f, 0.0f));
    EXPECT_TRUE(red->anim.get()->IsPlaying(king_yard::kRunClip));
    EXPECT_EQ(red->runningAudio.get()->volume(), 1.0f);
}

// ---- the authored record ----------------------------------------------------------

TEST(KingYardConfigRecord, OddValuesKeepTheirDefaultsAndADrinkListWithOneSpotRefuses) {
    using Case = games_test::RecordCase<KingYardConfig>;
    const KingYardConfig d;
    // Each row holds the record, a piece of the expected complaint, whether the record is refused,
    // and a check on the resulting config. Drink spots are judged by distinct positions: three
    // copies of [1, 1] are refused like a single one, while [1, 1] with [1, 2] loads. A bad botAim
    // entry such as 1.5 discards the whole list, not just that entry.
    const Case cases[] = {
        {R"({"scoreToWinOrLose": 20, "mudPatches": [], "redColour": [255, 0, 0]})", "", false,
         [](const KingYardConfig& c) {
             return c.scoreToWinOrLose == 20 && c.mudPatches.empty() && c.redColour.g == 0.0f;
         }},
        {R"({"startScore": 10, "scoreToWinOrLose": 10})", "above the start", false,
         [&](const KingYardConfig& c) {
             // A target of 10 is not above a start of 10, and both values fall back together,
             // since replacing just one could leave a mismatched pair.
             return c.startScore == d.startScore && c.scoreToWinOrLose == d.scoreToWinOrLose;
         }},
        {R"({"runnerSpeed": "fast"})", "runnerSpeed", false,
         [&](const KingYardConfig& c) { return c.runnerSpeed == d.runnerSpeed; }},
        {R"({"botAim": [0.1, 0.2]})", "botAim", false,
         [&](const KingYardConfig& c) { return c.botAim == d.botAim; }},
        {R"({"botAim": [0.1, 0.2, 1.5]})", "botAim", false,
         [&](const KingYardConfig& c) { return c.botAim == d.botAim; }},
        {R"({"mowerMin": [2, 2], "mowerMax": [-2, -2]})", "mowerMin", false,
         [&](const KingYardConfig& c) { return c.mowerTopLeft == d.mowerTopLeft; }},
        {R"({"drinkSpawns": [[1, 1], [1, 1], [1, 1]]})", "", true, nullptr},
        {R"({"drinkSpawns": [[1, 1]]})", "", true, nullptr},
        {R"({"drinkSpawns": []})", "", true, nullptr},
        {R"({"drinkSpawns": "anywhere"})", "", true, nullptr},
        {R"({"drinkSpawns": [[1, 1], [1, 2]]})", "", false,
         [](const KingYardConfig& c) { return c.drinkSpawns.size() == 2; }},
        {R"([1, 2])", "not an object", false,
         [&](const KingYardConfig& c) { return c.drinkSpawns.size() == d.drinkSpawns.size(); }},
    };
    games_test::CheckRecordCases<KingYardConfig>("KingOfTheYard", cases);
}

TEST_F(YardMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesTheDefaultYard) {
    {
        engine::LogCapture log;
        const KingYardConfig c = KingYardConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
    }
    // The text breaks off inside a key, so it cannot parse. It has to be written before Play,
    // because the template loads the record while building the yard.
    shell_test::WriteFile(assets_ / "KingOfTheYard.json", "{\"scoreToWinOrLose\": 40, \"mud");
    engine::LogCapture log;
    Play(true);
    EXPECT_TRUE(log.Contains("KingOfTheYard"));
    // The 40 ahead of the break must not leak through, and the full-length match leaves the target
    // unhalved.
    EXPECT_EQ(gm->scoreToWinOrLose, KingYardConfig().scoreToWinOrLose);
}

TEST_F(YardMatch, ARecordWithNoSpotToMoveADrinkToIsRefusedAndTheShellGoesHome) {
    // One spot leaves a drink nowhere else to go. The match is opened with Start, not Play,
    // because Play asserts that a game exists.
    shell_test::WriteFile(assets_ / "KingOfTheYard.json", R"({"drinkSpawns": [[0, 0]]})");
    engine::LogCapture log;
    Start(1, false, BotState::Easy);
    Run(4.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_TRUE(Saw("home"));
    // A refused match still ends exactly once, with no winner.
    EXPECT_EQ(Count("end None"), 1);
}

} // namespace
} // namespace king_yard_test
