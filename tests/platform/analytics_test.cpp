/*
 * Drives the local analytics, crash and remote-config classes through their public calls, then
 * checks the files they write, the values they return and the log lines they emit. Completions
 * travel through the process-wide engine::MainThread queue: a call queues its callback and
 * MainThread::Drain() runs it, so tests can tell a deferred completion from one run inside the
 * call. Tests that use the queue clear it first, so that work left by an earlier test cannot run
 * in theirs. Each file-based test works in its own TempDir, and LogCapture collects the warnings
 * and errors to be counted.
 */
#include "engine/core/main_thread.h"
#include "engine/log/log.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_crash_reporter.h"
#include "platform/analytics/local_remote_config.h"
#include "platform/analytics/scripted_remote_config.h"
#include "platform/analytics/service_app.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <sstream>

using namespace platform;
using nlohmann::json;

namespace {

// Parses one JSON document per line. json::parse throws on a line that is not complete JSON, so a
// record broken over two lines fails the test here rather than in a later comparison.
std::vector<json> JsonLines(const std::filesystem::path& file) {
    std::vector<json> out;
    std::istringstream in(tftest::ReadText(file));
    for (std::string line; std::getline(in, line);)
        out.push_back(json::parse(line));
    return out;
}

TEST(LocalAnalyticsFile, EventsAndPropertiesAreWrittenAsJsonLines) {
    tftest::TempDir dir;
    LocalAnalytics analytics(dir.path());
    analytics.LogEvent("LAUNCHGAME");
    // The text holds a newline, quotes and a byte that is not valid UTF-8. By default nlohmann's
    // dump() throws on such a byte, so this also checks that the event is still written. The check
    // below uses starts_with because it leaves open what becomes of that last byte.
    analytics.LogEvent("PLAY_Sumo", {{"level", std::int64_t{2}},
                                     {"ratio", 0.5},
                                     {"name", std::string("line\nbreak \"quoted\" \xff")}});
    analytics.SetUserProperty("PlayDayTime", "D3");
    // An event logged while collection is off must leave no line, and must not turn up later when
    // collection is switched on again.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    {
        engine::LogCapture log;
        analytics.LogEvent("");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name"));
    }

    const auto lines = JsonLines(dir.path() / "analytics.jsonl");
    // Three lines remain of the five calls: two events and one property. The disabled and the
    // nameless event are absent. ASSERT stops here on a mismatch, since the indexing below would
    // run past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "LAUNCHGAME");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"]["level"], 2);
    EXPECT_EQ(lines[1]["params"]["ratio"], 0.5);
    EXPECT_TRUE(
        lines[1]["params"]["name"].get<std::string>().starts_with("line\nbreak \"quoted\""));
    EXPECT_EQ(lines[2]["kind"], "user_property");
    EXPECT_EQ(lines[2]["name"], "PlayDayTime");
    EXPECT_EQ(lines[2]["value"], "D3");
    for (const auto& l : lines)
        EXPECT_TRUE(l["time_ms"].is_number_integer());
}

TEST(LocalAnalyticsFile, UnwritableFolderIsLoggedOnceAndDoesNotThrow) {
    tftest::TempDir dir;
    // Neither "missing" nor "folder" exists. Two failed writes must give one error, so a folder
    // that cannot be written does not flood the log.
    LocalAnalytics analytics(dir.path() / "missing" / "folder");
    engine::LogCapture log;
    analytics.LogEvent("A");
    analytics.LogEvent("B");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The logs live in a folder others may write to: a planted link must not send
// their lines (as root, to any file) elsewhere.
TEST(LocalLogFiles, LinkInPlaceOfALogIsRefused) {
    // Pairs a log's file name with a function that builds its writer and logs twice; the second
    // write shows that the refusal is reported once and not per line.
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
    };
    const Case cases[] = {
        {"analytics.jsonl",
         [](const std::filesystem::path& dir) {
             LocalAnalytics analytics(dir);
             analytics.LogEvent("A");
             analytics.LogEvent("B");
         }},
        {"crash_reports.log",
         [](const std::filesystem::path& dir) {
             LocalCrashReporter crash(dir);
             crash.Log("A");
             crash.Log("B");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        tftest::TempDir dir;
        const auto target = dir.path() / "elsewhere";
        tftest::WriteText(target, "precious");
        // The link must exist before c.write() constructs the writer, so that it is met at the
        // first open. An unchanged target then rules out both appending and truncating through the
        // link.
        std::filesystem::create_symlink(target, dir.path() / c.file);
        engine::LogCapture log;
        c.write(dir.path());
        EXPECT_EQ(tftest::ReadText(target), "precious");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it is a link"));
    }
}

// Fixture with a config over an empty temporary folder. A test writes config.file() first and then
// calls StartUp(), which may be run repeatedly on the same config to play later fetches.
class LocalRemote : public ::testing::Test {
protected:
    LocalRemote() { engine::MainThread::Clear(); }

    // Runs the start-up sequence: defaults, fetch, activate; returns the fetch result.
    RemoteFetchResult StartUp(double cache_age = 0.0) {
        RemoteFetchResult fetched;
        int completions = 0;
        config.SetDefaults(defaults, [&](bool ok) {
            EXPECT_TRUE(ok);
            ++completions;
        });
        // The callbacks capture locals by reference. That holds because the queue is drained
        // before StartUp() returns.
        config.Fetch(cache_age, [&](const RemoteFetchResult& r) {
            fetched = r;
            ++completions;
        });
        EXPECT_EQ(completions, 0) << "a completion ran inside its call";
        engine::MainThread::Drain();
        // Activation is requested after the fetch has completed, so it acts on that fetch's
        // outcome.
        config.Activate([&](bool a) {
            activated = a;
            ++completions;
        });
        engine::MainThread::Drain();
        // A further drain gives late work its turn; the exact count of 3 then catches a completion
        // that is missing as well as one that runs twice.
        engine::MainThread::Drain();
        EXPECT_EQ(completions, 3);
        return fetched;
    }

    tftest::TempDir dir;
    // Must be declared after dir, whose path it takes on construction.
    LocalRemoteConfig config{dir.path()};
    RemoteDefaults defaults{{"SW_ad_interval", std::int64_t{120}},
                            {"SW_ad_collab_banner", false},
                            {"SW_use_break_ads", true},
                            {"SW_interstitial_break_interval", std::int64_t{45}}};
    // Result of the latest activation. Each StartUp() overwrites it, so a true from an earlier run
    // does not linger.
    bool activated = false;
};

TEST_F(LocalRemote, FileValuesOverTheDefaults) {
    tftest::WriteText(config.file(), R"({"SW_ad_interval": 90.7, "SW_use_break_ads": false,
                                         "greeting": "hi", "list": [1, 2]})");
    EXPECT_TRUE(StartUp().ok);
    EXPECT_TRUE(activated);
    // The same stored 90.7 reads as 90 for an integer and 90.7 for a double: the fraction is cut,
    // not rounded to 91.
    EXPECT_EQ(config.GetLong("SW_ad_interval"), 90);
    EXPECT_DOUBLE_EQ(config.GetDouble("SW_ad_interval"), 90.7);
    EXPECT_FALSE(config.GetBool("SW_use_break_ads"));
    EXPECT_EQ(config.GetLong("SW_interstitial_break_interval"), 45);
    EXPECT_EQ(config.Source("SW_interstitial_break_interval"), RemoteValueSource::Default);
    EXPECT_EQ(config.Source("SW_ad_interval"), RemoteValueSource::Remote);
    EXPECT_EQ(config.GetString("greeting"), "hi");
    // A value that is not a scalar is handed out as compact JSON text, without the space that the
    // file has after the comma.
    EXPECT_EQ(config.GetString("list"), "[1,2]");
    // A key in neither the file nor the defaults has the source Static and reads as zero.
    EXPECT_EQ(config.Source("absent"), RemoteValueSource::Static);
    EXPECT_EQ(config.GetLong("absent"), 0);
}

TEST_F(LocalRemote, MissingOrMalformedFileFailsTheFetchAndKeepsTheDefaults) {
    // The null pointer stands for "no file"; its cast gives the list a single element type. The
    // other texts are truncated JSON, a non-object and an empty file.
    for (const char* text :
         {static_cast<const char*>(nullptr), "{\"SW_ad_interval\": 9", "[]", ""}) {
        SCOPED_TRACE(text ? text : "no file");
        // Each round starts without the previous round's file. remove() does not throw when there
        // is none.
        std::filesystem::remove(config.file());
        if (text)
            tftest::WriteText(config.file(), text);
        engine::LogCapture log;
        const auto r = StartUp();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_FALSE(activated);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fetch failed"));
        EXPECT_EQ(config.GetLong("SW_ad_interval"), 120);
        EXPECT_TRUE(config.GetBool("SW_use_break_ads"));
        EXPECT_FALSE(config.GetBool("SW_ad_collab_banner"));
    }
}

TEST_F(LocalRemote, UnreadableFileIsKeptAsideAndTheDefaultsServe) {
    // Both texts are well-formed JSON, yet must be refused: one is nested 100000 levels deep, the
    // other is an array at the top.
    const std::string cases[] = {
        "{\"SW_ad_interval\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        "[\"not\", \"an object\"]",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 30));
        // Clears the copy left by the previous round, so the final check sees this round's text.
        std::filesystem::remove(config.file().string() + ".corrupt");
        tftest::WriteText(config.file(), text);
        engine::LogCapture log;
        EXPECT_FALSE(StartUp().ok);
        EXPECT_EQ(config.GetLong("SW_ad_interval"), 120);
        EXPECT_FALSE(std::filesystem::exists(config.file()));
        EXPECT_EQ(tftest::ReadText(config.file().string() + ".corrupt"), text);
    }
}

TEST_F(LocalRemote, FailedFetchKeepsEarlierActivatedValues) {
    tftest::WriteText(config.file(), R"({"SW_ad_interval": 30})");
    ASSERT_TRUE(StartUp().ok);
    tftest::WriteText(config.file(), "{broken");
    EXPECT_FALSE(StartUp().ok);
    // The value is 30, not the default 120, although the second StartUp() also set the defaults
    // again.
    EXPECT_EQ(config.GetLong("SW_ad_interval"), 30);
}

TEST_F(LocalRemote, CacheAgeReusesARecentFetch) {
    tftest::WriteText(config.file(), R"({"SW_ad_interval": 30})");
    ASSERT_TRUE(StartUp().ok);
    tftest::WriteText(config.file(), R"({"SW_ad_interval": 60})");
    // The first fetch is younger than 3600 seconds, so the file's new 60 is not taken up and 30
    // stays. An age of 0 below forces a fresh read.
    EXPECT_TRUE(StartUp(/*cache_age=*/3600.0).ok);
    EXPECT_FALSE(activated) << "a cached fetch brought nothing new";
    EXPECT_EQ(config.GetLong("SW_ad_interval"), 30);
    EXPECT_TRUE(StartUp(/*cache_age=*/0.0).ok);
    EXPECT_EQ(config.GetLong("SW_ad_interval"), 60);
}

TEST(RemoteValueTypes, TextsReadAsEachType) {
    struct Case {
        const char* text;
        bool b;
        std::int64_t l;
        double d;
        // Whether reading the text as a bool, or as a number, is expected to warn.
        bool odd_bool, odd_number;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // Notable rows: "-90.7" is cut towards zero to -90; "1e30" exceeds the integer range and
    // saturates at kMax without a warning; "nan" and "12abc" are not accepted as numbers and give
    // 0. An empty text is a silent false but an odd number.
    const std::vector<Case> cases = {
        {"true", true, 0, 0.0, false, true},   {" Yes ", true, 0, 0.0, false, true},
        {"off", false, 0, 0.0, false, true},   {"1", true, 1, 1.0, false, false},
        {"0", false, 0, 0.0, false, false},    {"-90.7", false, -90, -90.7, true, false},
        {"+12", false, 12, 12.0, true, false}, {"1e30", false, kMax, 1e30, true, false},
        {"nan", false, 0, 0.0, true, true},    {"12abc", false, 0, 0.0, true, true},
        {"", false, 0, 0.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        RemoteValues v;
        v.SetActive({{"k", c.text}});
        engine::LogCapture log;
        EXPECT_EQ(v.GetBool("k"), c.b);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.odd_bool ? 1 : 0);
        log.Clear();
        EXPECT_EQ(v.GetLong("k"), c.l);
        EXPECT_DOUBLE_EQ(v.GetDouble("k"), c.d);
        // Two warnings, because GetLong and GetDouble each report the odd text once.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.odd_number ? 2 : 0);
        EXPECT_EQ(v.GetString("k"), c.text);
    }
}

TEST(RemoteValueTypes, DefaultsKeepTheirTypes) {
    RemoteValues v;
    v.SetDefaults({{"b", true}, {"l", std::int64_t{-7}}, {"d", 0.1}, {"s", std::string("x y")}});
    EXPECT_TRUE(v.GetBool("b"));
    EXPECT_EQ(v.GetLong("l"), -7);
    EXPECT_DOUBLE_EQ(v.GetDouble("d"), 0.1);
    EXPECT_EQ(v.GetString("s"), "x y");
    EXPECT_EQ(v.Source("s"), RemoteValueSource::Default);
}

TEST(ScriptedRemote, ScriptedFetchErrorLeavesDefaults) {
    engine::MainThread::Clear();
    ScriptedRemoteConfig config;
    config.server = {{"SW_ad_interval", "10"}};
    config.fetch_error = "server down";
    // A null completion is allowed here, and the drain below has to cope with it.
    config.SetDefaults({{"SW_ad_interval", std::int64_t{120}}}, nullptr);
    std::vector<bool> results;
    config.Fetch(0, [&](const RemoteFetchResult& r) { results.push_back(r.ok); });
    // Queued before anything is drained, so the results also show that the completions run in call
    // order: fetch, then activate.
    config.Activate([&](bool a) { results.push_back(a); });
    engine::MainThread::Drain();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(config.GetLong("SW_ad_interval"), 120);
    EXPECT_EQ(config.Calls(), (std::vector<std::string>{"SetDefaults", "Fetch 0", "Activate"}));
}

TEST(ServiceStartUp, DependencyCheckCompletesInALaterFrame) {
    engine::MainThread::Clear();
    for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(DependencyStatusName(status));
        LocalServiceApp app(status);
        std::vector<DependencyStatus> seen;
        app.CheckAndFixDependencies([&](DependencyStatus s) { seen.push_back(s); });
        // Still empty straight after the call: the status may arrive only through the queue. The
        // second drain below would expose a repeated completion.
        EXPECT_TRUE(seen.empty());
        engine::MainThread::Drain();
        engine::MainThread::Drain();
        EXPECT_EQ(seen, std::vector<DependencyStatus>{status});
    }
}

TEST(LocalCrashReports, MessagesAndExceptionsAreKeptOneLineEach) {
    tftest::TempDir dir;
    LocalCrashReporter crash(dir.path());
    crash.Log("loading > start");
    crash.RecordException("std::runtime_error", "bad\nthing", /*fatal=*/true);
    // Switching collection off silences Log() too, so "dropped" must be missing from the file.
    crash.SetCollectionEnabled(false);
    crash.Log("dropped");
    std::istringstream in(tftest::ReadText(crash.file()));
    std::vector<std::string> lines;
    // Cuts each line after its first space. Without a space, find() gives npos, npos + 1 wraps to
    // 0 and the whole line is kept. The newline in "bad\nthing" must have become a space, or there
    // would be three lines.
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.substr(l.find(' ') + 1));
    EXPECT_EQ(lines, (std::vector<std::string>{"log loading > start",
                                               "exception fatal std::runtime_error: bad thing"}));
}

} // namespace
