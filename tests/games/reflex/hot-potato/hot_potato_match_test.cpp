// Whole hot potato matches through the shell's own start path, and the template's
// answers to a broken or refused record.
#include "hot_potato_fixture.h"

#include "games/record_cases.h"
#include "games/reflex/shared/match_outcomes.h"

#include "engine/log/log.h"

namespace hot_potato_test {
namespace {

// Adds the shared whole-match checks to the potato world. It has no members of its own and gives
// the tests below their suite name.
class PotatoMatch : public reflex_test::MatchOutcomes<PotatoWorld> {};

// The world already brings the googletest base class, so the bot level comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class PotatoBotMatch : public reflex_test::MatchOutcomes<PotatoWorld>,
                       public ::testing::WithParamInterface<reflex_test::BotLevel> {};

TEST_P(PotatoBotMatch, TheBotAgainstMonkeyFingersReachesOneResultAtTheTarget) {
    BotMatchEndsAtTarget(GetParam(), 3);
}

// Supplies the levels: the test above runs once for each, and without this line it would have no
// parameter to run with.
INSTANTIATE_TEST_SUITE_P(Levels, PotatoBotMatch, reflex_test::EveryLevel());

TEST_F(PotatoMatch, TwoPlayersOnBothHalvesReachAResultInTheShorterMatch) {
    FriendMatchEndsAtTarget(3);
}

// ---- the authored record ----------------------------------------------------------

TEST(HotPotatoConfigRecord, OddValuesKeepTheirDefaultsAndABrokenRingRefuses) {
    using Case = games_test::RecordCase<HotPotatoConfig>;
    // The rows compare with a default config and not with written-out numbers, so a changed
    // default does not break them. Their lambdas hold it by reference, so it must outlive the
    // cases.
    const HotPotatoConfig d;
    // The ids run backwards on purpose: characters must be placed by id and not by their order in
    // the list. Id 0 comes last with 200 degrees and must still end up at index 0.
    const char* sixCharacters = R"({"characters": [
        {"id": 5, "side": "Blue", "at": 150}, {"id": 4, "side": "Blue", "at": 90},
        {"id": 3, "side": "Blue", "at": 30}, {"id": 2, "side": "Red", "at": 330},
        {"id": 1, "side": "Red", "at": 270}, {"id": 0, "side": "Red", "at": 200}]})";
    // Each row holds a record, a text that goes with the value at fault, whether the record is
    // refused, and a check on the loaded config. Refused rows have nullptr in place of the check.
    const Case cases[] = {
        {R"({"scoreToWin": 8, "flySpeed": 12, "botAngleRange": [20, 10, 4]})", "", false,
         [](const HotPotatoConfig& c) {
             return c.scoreToWin == 8 && c.flySpeed == 12.0f &&
                    c.botAngleRange == std::array<float, 3>{20.0f, 10.0f, 4.0f};
         }},
        {sixCharacters, "", false,
         [](const HotPotatoConfig& c) {
             return c.characters[0].ringAngle == 200.0f && c.characters[5].ringAngle == 150.0f &&
                    !c.characters[5].red;
         }},
        {R"({"startScore": 9, "scoreToWin": 6})", "start and the target", false,
         [&](const HotPotatoConfig& c) {
             // A start of 9 is already past a target of 6. The two only make sense as a pair, so
             // both go back to their defaults.
             return c.startScore == d.startScore && c.scoreToWin == d.scoreToWin;
         }},
        // Counting down from a start to a floor is a rule of its own.
        {R"({"startScore": 5, "scoreToWin": 0, "winCondition": "OtherLoseScore"})", "", false,
         [](const HotPotatoConfig& c) {
             return c.winCondition == WinCondition::OtherLoseScore && c.startScore == 5;
         }},
        {R"({"maxDistance": 2})", "maxDistance", false,
         [&](const HotPotatoConfig& c) { return c.maxDistance == d.maxDistance; }},
        {R"({"botAngleRange": [20, 10]})", "botAngleRange", false,
         [&](const HotPotatoConfig& c) { return c.botAngleRange == d.botAngleRange; }},
        {R"({"flySpeed": "fast"})", "flySpeed", false,
         [&](const HotPotatoConfig& c) { return c.flySpeed == d.flySpeed; }},
        {R"({"characters": [{"id": 0, "side": "Red", "at": 0}]})", "", true, nullptr},
        {R"({"characters": "a ring"})", "", true, nullptr},
        {R"({"characters": [
            {"id": 0, "side": "Red", "at": 0}, {"id": 0, "side": "Blue", "at": 60},
            {"id": 2, "side": "Red", "at": 120}, {"id": 3, "side": "Blue", "at": 180},
            {"id": 4, "side": "Red", "at": 240}, {"id": 5, "side": "Blue", "at": 300}]})",
         "", true, nullptr},
        {R"({"characters": [
            {"id": 0, "side": "Red", "at": 0}, {"id": 1, "side": "Red", "at": 60},
            {"id": 2, "side": "Red", "at": 120}, {"id": 3, "side": "Red", "at": 180},
            {"id": 4, "side": "Red", "at": 240}, {"id": 5, "side": "Red", "at": 300}]})",
         "", true, nullptr},
        {R"([1, 2])", "not an object", false,
         [&](const HotPotatoConfig& c) { return c.scoreToWin == d.scoreToWin; }},
    };
    // A bad single value costs only that value or its pair, but a bad ring refuses the whole
    // record: one character alone, text in place of the list, id 0 used twice, or all six on red's
    // side. A record that is no object at all is not refused and gives the defaults.
    games_test::CheckRecordCases<HotPotatoConfig>("HotPotato", cases);
}

TEST_F(PotatoMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesTheDefaultRing) {
    {
        // The block ends this capture before the corrupt record is loaded, so the count of
        // warnings belongs to the shipped record alone.
        engine::LogCapture log;
        const HotPotatoConfig c = HotPotatoConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
    }
    // The text breaks off after the characters key, so it does not parse. It must be written
    // before Play, because the template loads the record while it builds the game.
    shell_test::WriteFile(assets_ / "HotPotato.json", "{\"scoreToWin\": 40, \"characters\": ");
    engine::LogCapture log;
    Play(true);
    EXPECT_TRUE(log.Contains("HotPotato"));
    // The 40 stood in the readable part of the broken text, yet it must not be taken over: the
    // whole record falls back to the defaults.
    EXPECT_EQ(gm->scoreToWinOrLose, HotPotatoConfig().scoreToWin);
    EXPECT_EQ(game->GetComponentsInChildren<HotPotatoCharacter>().size(), 6u);
}

TEST_F(PotatoMatch, ARecordWithABrokenRingIsRefusedAndTheShellGoesHome) {
    // This record parses, unlike the corrupt one above, but a ring of one character is refused and
    // not replaced by the default ring.
    shell_test::WriteFile(assets_ / "HotPotato.json",
                          R"({"characters": [{"id": 0, "side": "Red", "at": 0}]})");
    engine::LogCapture log;
    // Start is used and not Play, because Play asserts that a game and its manager exist, and here
    // none may come up.
    Start(1, false, BotState::Easy);
    Run(4.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_TRUE(Saw("home"));
    // Exactly one end is expected, so a refused start must not close the match twice.
    EXPECT_EQ(Count("end None"), 1);
}

} // namespace
} // namespace hot_potato_test
