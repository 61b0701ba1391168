// The binary's options: what a command line user expects of help, values, types
// and ranges.
#include "engine/frontend/options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Splits at white space only. Reading with >> cannot give an empty word, so '' stands for an empty
// argument: "--game ''" becomes two words, the second empty. No other quoting is understood.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w == "''" ? "" : w);
    return out;
}

// One command line that must be refused. The fragment is often just an option's name, so the rest
// of the message can be reworded freely.
struct Refused {
    const char* args;
    const char* says; // a fragment of the error
};

class OptionsRefused : public testing::TestWithParam<Refused> {};

// A refusal is an empty result together with a text in error; the test needs both.
TEST_P(OptionsRefused, WithAMessageNamingTheOption) {
    std::string error;
    const auto parsed = engine::ParseOptions(Words(GetParam().args), error);
    EXPECT_FALSE(parsed.has_value());
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Some rows pin which option is blamed. A level without a game names --game, but with a game and
// no bot it asks for --rival bot. A shot at 30 s in a run of 20 s blames --at. The seed
// 18446744073709551616 is 2^64, one above the largest that fits. In the first row --seconds must
// be seen as the next option, not taken as the game's name. A touch file that does not exist is
// refused while parsing.
INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, OptionsRefused,
    testing::Values(Refused{"--game --seconds 20", "--game: needs a value before --seconds"},
                    Refused{"--seconds", "--seconds"}, Refused{"--game ''", "--game"},
                    Refused{"--game 99999999999", "--game"}, Refused{"--seconds inf", "--seconds"},
                    Refused{"--seconds nan", "--seconds"}, Refused{"--seconds -3", "--seconds"},
                    Refused{"--seconds 1e300", "--seconds"}, Refused{"--seconds 5s", "--seconds"},
                    Refused{"--at 3", "--screenshot"},
                    Refused{"--screenshot a.png --at 30 --seconds 20", "--at"},
                    Refused{"--size 0x0", "--size"}, Refused{"--size 540", "--size"},
                    Refused{"--size 540x99999", "--size"}, Refused{"--size -540x960", "--size"},
                    Refused{"--game sumo --rival robot", "--rival"},
                    Refused{"--rival bot", "--game"}, Refused{"--level hard", "--game"},
                    Refused{"--game sumo --level hard", "--rival bot"},
                    Refused{"--game sumo --rival friend --level hard", "--rival bot"},
                    Refused{"--game sumo --rival bot --level expert", "--level"},
                    Refused{"--seed -1", "--seed"},
                    Refused{"--seed 18446744073709551616", "--seed"},
                    Refused{"--seed 1.5", "--seed"}, Refused{"--bogus", "--bogus"},
                    Refused{"--headless extra", "extra"}, Refused{"--touches /dev/null", "--game"},
                    Refused{"--game sumo --touches no/such/file", "--touches"}));

// Game, rival and level are accepted in any case, but the game keeps its spelling while rival and
// level come back in lower case. The seed is 2^64 - 1, which survives only if it is read as an
// unsigned 64-bit integer; a double would round it.
TEST(Options, NamesIgnoreCaseAndValuesLand) {
    std::string error;
    const auto o = engine::ParseOptions(
        Words(
            "--headless --game Sumo --rival BOT --level Hard --monkey --seed 18446744073709551615 "
            "--seconds 900 --screenshot x.png --at 12.5 --size 1080x1920 --data-dir d --verbose"),
        error);
    // Must stop the test here, because the lines below dereference the result.
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_TRUE(o->headless && o->monkey && o->verbose && o->seedGiven);
    EXPECT_EQ(o->game, "Sumo");
    EXPECT_EQ(o->rival, "bot");
    EXPECT_EQ(o->level, "hard");
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    ASSERT_TRUE(o->seconds.has_value());
    EXPECT_DOUBLE_EQ(*o->seconds, 900);
    EXPECT_EQ(o->screenshot, "x.png");
    EXPECT_DOUBLE_EQ(o->screenshotAt, 12.5);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);
    EXPECT_EQ(o->dataDir, "d");
}

// An empty command line is valid. Seconds then stays unset, so a run without a limit can be told
// from one that was given a number.
TEST(Options, DefaultsAndHelp) {
    std::string error;
    const auto none = engine::ParseOptions({}, error);
    ASSERT_TRUE(none.has_value()) << error;
    EXPECT_FALSE(none->headless || none->seedGiven || none->verbose || none->help);
    EXPECT_FALSE(none->seconds.has_value());
    EXPECT_EQ(none->width, 540);
    EXPECT_EQ(none->height, 960);

    // Asking for help counts as a successful parse with a flag set, not as an error.
    const auto help = engine::ParseOptions({"--help"}, error);
    ASSERT_TRUE(help.has_value());
    EXPECT_TRUE(help->help);
    // Help lists every option.
    const std::string usage = engine::UsageText();
    // This list is kept by hand, so a new option has to be added here to be checked.
    for (const char* option : {"--help", "--headless", "--seconds", "--seed", "--data-dir",
                               "--game", "--rival", "--level", "--monkey", "--touches",
                               "--screenshot", "--at", "--list-games", "--size", "--verbose"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
