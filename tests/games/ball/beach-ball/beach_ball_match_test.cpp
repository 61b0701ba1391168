// Whole beach ball matches through the shell's own start path, and the template's
// answers to a broken or refused record.
#include "beach_ball_fixture.h"

#include "games/record_cases.h"

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace beach_test {
namespace {

// PlayOut returns nothing, so running out of time looks the same as finishing; each test has to
// check the recorded end lines itself.
class BeachMatch : public BeachWorld {
protected:
    void PlayOut(engine::Monkey& monkey, float seconds) { MonkeyPlay(monkey, seconds, true); }
};

TEST_F(BeachMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    // The fingers stay within y 0 to 959, one half of the 1920 high area that the two-player test
    // covers, so the other half is left to the bot.
    engine::Monkey monkey(1, {{{0, 0}, {1080, 959}}});
    // Set ahead of Start, because the match must begin with the shorter target for the final score
    // of 5 to hold.
    manager->UseReduceWinPoint = true;
    Start(1, false, BotState::Hard);
    PlayOut(monkey, 900.0f);
    // Either side may win, so the sum is checked: 0 means the time ran out, 2 means the end was
    // announced twice.
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    ASSERT_EQ(ReportLines("match-end").size(), 1u);
    // The winner's score stands at the target on the bar; a blue win went through
    // the revive offer first.
    if (Count("end P2") == 1) {
        EXPECT_FALSE(offers.empty());
        EXPECT_EQ(Reported(GamePlayer::P2), 5);
    } else {
        EXPECT_EQ(Reported(GamePlayer::P1), 5);
    }
}

TEST_F(BeachMatch, TwoPlayersOnBothHalvesReachAResultInTheShorterMatch) {
    engine::Monkey monkey(7, {{{0, 0}, {1080, 1920}}});
    manager->UseReduceWinPoint = true;
    Start(1, true);
    PlayOut(monkey, 900.0f);
    ASSERT_EQ(Count("end P1") + Count("end P2"), 1);
    EXPECT_TRUE(offers.empty());
    // The assertion above leaves exactly one winner, so a missing P1 line means P2 won.
    const int winner = Count("end P1") == 1 ? Reported(GamePlayer::P1) : Reported(GamePlayer::P2);
    EXPECT_EQ(winner, 5) << "half the target";
}

// ---- the authored record ----------------------------------------------------------

TEST(BeachBallConfigRecord, OddValuesKeepTheirDefaultsAndACannonListLeavingASideEmptyRefuses) {
    using Case = games_test::RecordCase<BeachBallConfig>;
    // The checks below capture this by reference and compare with it, so it has to outlive the
    // cases.
    const BeachBallConfig d;
    // A row holds the record, the text its log must contain, whether it is refused, and a check of
    // the loaded values. A bad value falls back to its default; a cannon list without a usable
    // cannon for both sides refuses the record.
    const Case cases[] = {
        {R"({"scoreToWin": 6, "fireAngle": 20, "red": [255, 0, 0]})", "", false,
         [](const BeachBallConfig& c) {
             return c.scoreToWin == 6 && c.fireAngle == 20.0f && c.red.g == 0.0f;
         }},
        {R"({"startScore": 12, "scoreToWin": 10})", "above the start", false,
         [&](const BeachBallConfig& c) {
             // 12 and 10 are wrong only as a pair, so both go back to their defaults, not just
             // one.
             return c.startScore == d.startScore && c.scoreToWin == d.scoreToWin;
         }},
        {R"({"bulletSpeed": "fast"})", "bulletSpeed", false,
         [&](const BeachBallConfig& c) { return c.bulletSpeed == d.bulletSpeed; }},
        {R"({"botAngleRange": {"Easy": 30, "Hard": 3}})", "botAngleRange", false,
         [&](const BeachBallConfig& c) { return c.botAngleRange == d.botAngleRange; }},
        {R"({"botAngleRange": {"Easy": 30, "Normal": 9, "Hard": 3}})", "", false,
         [](const BeachBallConfig& c) {
             return c.botAngleRange == std::array<float, 3>{30.0f, 9.0f, 3.0f};
         }},
        {R"({"cannons": [{"side": "Red", "at": [0, -8]}, {"side": "Green", "at": [0, 0]},
             {"side": "Blue", "at": [0, 8], "angle": 10}]})",
         "unusable cannon", false,
         [](const BeachBallConfig& c) {
             // Green is dropped, so Blue moves from index 2 to 1 with its angle of 10; both sides
             // still have a cannon and the record stands.
             return c.cannons.size() == 2 && c.cannons[1].angle == 10;
         }},
        {R"({"cannons": []})", "", true, nullptr},
        {R"({"cannons": [{"side": "Red", "at": [0, -8]}]})", "", true, nullptr},
        {R"({"cannons": [{"side": "Blue"}]})", "unusable", true, nullptr},
        {R"({"cannons": "both ends"})", "", true, nullptr},
        {R"([1, 2])", "not an object", false,
         [&](const BeachBallConfig& c) { return c.cannons.size() == d.cannons.size(); }},
    };
    games_test::CheckRecordCases<BeachBallConfig>("BeachBall", cases);
}

TEST_F(BeachMatch, TheShippedRecordLoadsCleanAndACorruptOneGivesTheDefaultField) {
    {
        // The inner scope ends this capture before the broken record is loaded.
        engine::LogCapture log;
        const BeachBallConfig c = BeachBallConfig::Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(c.refusal.empty());
        EXPECT_EQ(c.cannons.size(), 4u);
    }
    // A broken copy earlier in the roots hides the shipped one.
    shell_test::WriteFile(assets_ / "BeachBall.json", "{\"scoreToWin\": 40, \"cannons\": ");
    engine::LogCapture log;
    Play(true);
    EXPECT_TRUE(log.Contains("BeachBall"));
    // The text breaks off after a readable 40, which must not leak into the match.
    EXPECT_EQ(gm->scoreToWinOrLose, BeachBallConfig().scoreToWin);
    EXPECT_EQ(game->GetComponentsInChildren<BeachBallCharacter>().size(),
              BeachBallConfig().cannons.size());
}

TEST_F(BeachMatch, ARecordLeavingASideWithoutACannonIsRefusedAndTheShellGoesHome) {
    shell_test::WriteFile(assets_ / "BeachBall.json",
                          R"({"cannons": [{"side": "Red", "at": [0, -8]}]})");
    engine::LogCapture log;
    // Start is used instead of Play, which asserts that a game arrives; here none does.
    Start(1, false, BotState::Easy);
    Run(4.0f); // the loading panel, then the game's first frame
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not start"));
    EXPECT_TRUE(Saw("home"));
    // The refused match still ends once, with no winner.
    EXPECT_EQ(Count("end None"), 1);
}

} // namespace
} // namespace beach_test
