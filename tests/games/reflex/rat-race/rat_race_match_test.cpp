// Whole rat race matches through the shell's own start path, and the template's
// answers to a broken or refused record.
#include "rat_race_fixture.h"

#include "games/record_cases.h"
#include "games/reflex/shared/match_outcomes.h"

#include "engine/log/log.h"

namespace rat_race_test {
namespace {

// Plays whole matches to their result and checks what the template does with good, odd and broken
// records. MatchOutcomes, laid over RatWorld, supplies the match runs, once for each bot level and
// once for two players. The table of record cases needs no match. The last two tests write a bad
// record into the assets first and start the match afterwards, because the record is read when the
// arena is built.
class RatMatch : public reflex_test::MatchOutcomes<RatWorld> {};

class RatBotMatch : public reflex_test::MatchOutcomes<RatWorld>,
                    public ::testing::WithParamInterface<reflex_test::BotLevel> {};

TEST_P(RatBotMatch, TheBotAgainstMonkeyFingersReachesOneResultAtTheTarget) {
    BotMatchEndsAtTarget(GetParam(), 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, RatBotMatch, reflex_test::EveryLevel());

TEST_F(RatMatch, TwoPlayersOnBothHalvesReachAResultInTheShorterMatch) {
    FriendMatchEndsAtTarget(2);
}

// ---- the authored record ----------------------------------------------------------

TEST(RatRaceConfigRecord, OddValuesKeepTheirDefaultsAndAnUnplayableArenaRefuses) {
    using Case = games_test::RecordCase<RatRaceConfig>;
    const RatRaceConfig d;
    // Each row gives the record, words expected in the log, whether it is refused, and a check on
    // the loaded values, null where it is refused. A bad value falls back alone: of three cheese
    // spots the one at 30 is dropped and two remain, which is still playable, while a single spot
    // is refused.
    const Case cases[] = {
        {R"({"maxScore": 5, "ratSpeed": 8, "botDifficulty": [1.2, 0.9, 0.4]})", "", false,
         [](const RatRaceConfig& c) {
             return c.maxScore == 5 && c.ratSpeed == 8.0f && c.botDifficulty[2] == 0.4f;
         }},
        {R"({"cheeseSpawns": [[0, 0], [1, 1], [30, 0]]})", "outside the arena", false,
         [](const RatRaceConfig& c) { return c.cheeseSpawns.size() == 2u; }},
        {R"({"botDifficulty": [1, 0.5]})", "botDifficulty", false,
         [&](const RatRaceConfig& c) { return c.botDifficulty == d.botDifficulty; }},
        {R"({"pawColours": []})", "pawColours", false,
         [&](const RatRaceConfig& c) { return c.pawColours.size() == d.pawColours.size(); }},
        {R"({"stunSeconds": -2})", "stunSeconds", false,
         [&](const RatRaceConfig& c) { return c.stunSeconds == d.stunSeconds; }},
        {R"({"cheeseSpawns": [[0, 0]]})", "", true, nullptr},
        {R"({"cheeseSpawns": "anywhere"})", "", true, nullptr},
        {R"({"pawSpots": [[50, 50]]})", "outside", true, nullptr},
        {R"([1, 2])", "not an object", false,
         [&](const RatRaceConfig& c) { return c.maxScore == d.maxScore; }},
    };
    games_test::CheckRecordCases<RatRaceConfig>("RatRace", cases);
}

TEST_F(RatMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesTheDefaultArena) {
    {
        engine::LogCapture log;
        const RatRaceConfig c = RatRaceConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
    }
    // The text breaks off after a readable maxScore of 9, yet the default is expected below:
    // nothing is kept from a record that does not parse.
    shell_test::WriteFile(assets_ / "RatRace.json", "{\"maxScore\": 9, \"pawSpots\": ");
    engine::LogCapture log;
    Play(true);
    EXPECT_TRUE(log.Contains("RatRace"));
    EXPECT_EQ(system->maxScore, RatRaceConfig().maxScore);
    EXPECT_EQ(system->CatsHand.get()->CatHandItems.size(), RatRaceConfig().pawSpots.size());
}

TEST_F(RatMatch, ARecordWithOneCheeseSpotIsRefusedAndTheShellGoesHome) {
    shell_test::WriteFile(assets_ / "RatRace.json", R"({"cheeseSpawns": [[0, 0]]})");
    engine::LogCapture log;
    // Start is used here because Play asserts that a game object arrived, and a refused record
    // gives none.
    Start(1, false, BotState::Easy);
    Run(4.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_TRUE(Saw("home"));
    EXPECT_EQ(Count("end None"), 1);
}

} // namespace
} // namespace rat_race_test
