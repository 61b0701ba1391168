// Runs the real game binary headless, as CI and a player's shell would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

struct Result {
    int code = -1;
    std::string out;
};

std::filesystem::path FreshDir() {
    static std::mt19937 rng(std::random_device{}());
    return std::filesystem::temp_directory_path() / ("tf-app-" + std::to_string(rng()));
}

// Runs `args` as they stand; `withLog` keeps standard error in the output; `env`
// goes before the command ("NAME=value ").
Result RunCommand(const std::string& args, bool withLog, const std::string& env = "") {
    // The window must never open on a test machine that has a display.
    const std::string cmd = env + "SDL_VIDEODRIVER=dummy " + std::string(TWINFOLD_BINARY) + " " +
                            args + (withLog ? " 2>&1" : " 2>/dev/null");
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        r.out.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// `withLog` keeps the log (standard error) in the output, after the report lines.
Result RunBinary(const std::string& args, bool withLog = false) {
    const auto dir = FreshDir();
    Result r = RunCommand("--data-dir " + dir.string() + " " + args, withLog);
    std::filesystem::remove_all(dir);
    return r;
}

std::string LinesStarting(const std::string& out, const std::string& prefix) {
    std::string got;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos)
            end = out.size();
        std::string line = out.substr(pos, end - pos);
        if (line.rfind(prefix, 0) == 0)
            got += line + "\n";
        pos = end + 1;
    }
    return got;
}

TEST(Binary, PlainHeadlessRunEndsOnTheSimulatedClock) {
    Result r = RunBinary("--headless --seconds 20 --seed 1");
    EXPECT_EQ(r.code, 0);
    ASSERT_FALSE(r.out.empty());
    EXPECT_NE(r.out.find("scene index=0 name=Loading"), std::string::npos);
    EXPECT_NE(r.out.find("scene index=1 name=Home"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.rfind("run-end")), "run-end frames=1200 t=20.00\n");
}

TEST(Binary, BotMatchEndsAndRepeatsWithTheSameSeed) {
    const std::string args = "--headless --game sumo --rival bot --level hard --monkey --seed 3 "
                             "--seconds 300";
    Result a = RunBinary(args);
    Result b = RunBinary(args);
    EXPECT_EQ(a.code, 0);
    EXPECT_NE(a.out.find("match-start game=19 name=Sumo rival=bot level=hard"), std::string::npos);
    const std::string endA = LinesStarting(a.out, "match-end");
    ASSERT_FALSE(endA.empty()) << a.out;
    EXPECT_EQ(endA, LinesStarting(b.out, "match-end"));
    EXPECT_EQ(LinesStarting(a.out, "run-end"), LinesStarting(b.out, "run-end"));
}

// Break ads are on by default: a match that outlasts the break period shows the
// break interstitial, and the headless log says so with the simulated time.
TEST(Binary, AMatchWithAResultShowsTheBreakInterstitialInTheLog) {
    Result r = RunBinary("--headless --game \"Tic Tac Toe\" --rival bot --level hard --monkey "
                         "--seed 1 --seconds 300",
                         /*withLog=*/true);
    EXPECT_EQ(r.code, 0);
    const std::string end = LinesStarting(r.out, "match-end game=14");
    ASSERT_FALSE(end.empty()) << r.out;
    EXPECT_EQ(end.find("winner=None"), std::string::npos) << end;
    const double endAt = std::stod(end.substr(end.find(" t=") + 3));
    const std::string shown = "[info] local ads: showing interstitial \"break\" t=";
    const std::string breaks = LinesStarting(r.out, shown);
    ASSERT_FALSE(breaks.empty()) << r.out;
    EXPECT_LT(std::stod(breaks.substr(shown.size())), endAt) << breaks << end;
}

TEST(Binary, ListAndBadChoicesFailClearly) {
    Result list = RunBinary("--list-games");
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("19\tSumo\treflex\tplayable\n"), std::string::npos);
    EXPECT_NE(list.out.find("\tmissing\n"), std::string::npos);

    EXPECT_EQ(RunBinary("--headless --seconds 30 --game \"No Such Game\"").code, 1);
    EXPECT_EQ(RunBinary("--rival robot").code, 2);
}

// Each refusal exits before anything is played, with a line on standard error.
TEST(Binary, UnusableRunsAreRefusedBeforeAnythingPlays) {
    const auto blocker = FreshDir();
    { std::ofstream(blocker) << "a file, not a folder\n"; }
    struct Case {
        std::string args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"--data-dir " + (blocker / "saves").string() + " --headless --seconds 5", 1,
         "nothing would be saved"},
        {"--data-dir " + blocker.string() + " --headless --seconds 5", 1, "nothing would be saved"},
        {"--headless --game 99999999999 --seconds 5", 2, "--game"},
        {"--headless --seconds inf", 2, "--seconds"},
        {"--headless --game --seconds 20", 2, "--game: needs a value"},
        {"--headless --size 0x0", 2, "--size"},
        {"--headless --at 5", 2, "--screenshot"},
        // No display in the test environment: the window is refused, not run blind.
        {"--seconds 5", 1, "xvfb-run"},
        // A tool has no bot: said at once, not after the loading scene.
        {"--headless --game \"Spin Wheel\" --rival bot --seconds 30", 1, "has no bot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const bool ownDir = c.args.rfind("--data-dir", 0) == 0;
        Result r = ownDir ? RunCommand(c.args, true) : RunBinary(c.args, true);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("scene index=1"), std::string::npos) << r.out;
    }
    std::filesystem::remove(blocker);
}

// A catalogue that yields no rows lists nothing and says so.
TEST(Binary, ListingAnEmptyCatalogueFails) {
    const auto assets = FreshDir();
    std::filesystem::create_directories(assets / "catalogue");
    std::ofstream(assets / "catalogue" / "SerializableSet.json") << "{\"ModeGames\": []}\n";
    const Result r = RunCommand("--list-games", true, "TWINFOLD_ASSETS=" + assets.string() + " ");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("no rows"), std::string::npos) << r.out;
    std::filesystem::remove_all(assets);
}

// Information lines stay off standard error unless asked for, and always reach
// the log file in the data folder.
TEST(Binary, InformationLinesGoToTheLogFileAndToStderrOnlyWhenVerbose) {
    const auto dir = FreshDir();
    const std::string run = "--data-dir " + dir.string() + " --headless --seconds 3 --seed 1";
    const Result quiet = RunCommand(run, true);
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.out.find("[info] "), std::string::npos) << quiet.out;
    std::ifstream in(dir / "twinfold.log");
    const std::string logged((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(logged.find("[info] "), std::string::npos) << logged;

    const Result verbose = RunCommand(run + " --verbose", true);
    EXPECT_EQ(verbose.code, 0);
    EXPECT_NE(verbose.out.find("[info] "), std::string::npos) << verbose.out;
    // The report is the same either way.
    EXPECT_EQ(LinesStarting(quiet.out, "scene"), LinesStarting(verbose.out, "scene"));
    std::filesystem::remove_all(dir);
}

} // namespace
