// Files in the data folder that a crash, a bad editor or an attacker left behind.
#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "engine/storage/prefs.h"
#include "support/hostile_json.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The id of a process that has ended.
pid_t EndedPid() {
    pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the stream
    // buffers it inherited from the test program.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // waitpid has reaped the child, so the id does not even name a zombie. The system may hand it
    // out again later, so it should be used soon.
    return child;
}

} // namespace

TEST(JsonText, NestingPastTheLimitIsRefusedWithoutDeepRecursion) {
    struct Case {
        std::string text;
        bool ok;
    };
    // The first two rows pin the limit: 64 open brackets pass, 65 do not. The rows with 100000
    // levels would exhaust the stack of a parser that calls itself once per level.
    const Case cases[] = {
        {std::string(64, '[') + std::string(64, ']'), true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {tftest::NestedMember("a", 100000), false},
        {std::string(100000, '['), false}, // unclosed as well
        {R"({"a":{"b":[1,{"c":null}]}})", true},
        {"{\"a\":", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        auto j = engine::ParseJsonText(c.text, error);
        EXPECT_EQ(j.has_value(), c.ok);
        // The error text is filled exactly when no value comes back, so callers can rely on either
        // one.
        EXPECT_EQ(error.empty(), c.ok);
    }
    std::string error;
    // Calling the check by itself shows that the depth message does not depend on building a value
    // first.
    EXPECT_FALSE(engine::CheckJsonText(tftest::NestedMember("a", 100000), error));
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos);
}

TEST(HostileSettings, DeeplyNestedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The smallest depth is just a little past the limit of 64, the largest is the one that would
    // hurt a recursive reader. All of them must end the same way.
    for (int depth : {100, 10000, 100000}) {
        SCOPED_TRACE(depth);
        tftest::TempDir dir;
        const fs::path f = dir.path() / "settings.json";
        const std::string bytes = tftest::NestedMember("MyGold", depth);
        Put(f, bytes);
        LogCapture log;
        Prefs p;
        EXPECT_FALSE(p.Open(f));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than"));
        EXPECT_EQ(engine::ReadFile(dir.path() / "settings.json.corrupt"), bytes);
        // No Save call follows: setting a value writes the file at once, and a failed Open must
        // not prevent that after the bad file was moved away.
        p.SetInt("MyGold", 3);
        // Comparing the sizes is enough to show that one entry was written, indented by one space
        // and with no newline after the closing brace.
        EXPECT_EQ(engine::ReadFile(f)->size(), std::string("{\n \"MyGold\": 3\n}").size());
    }
}

// A list or object in the settings would be carried by every later save.
TEST(HostileSettings, ValuesThatAreNotSingleAreDroppedAtLoad) {
    tftest::TempDir dir;
    const fs::path f = dir.path() / "settings.json";
    Put(f, R"({"MyGold":5,"blob":{"a":[1,2,3]},"list":[[1],[2]],"name":"x","off":null})");
    LogCapture log;
    Prefs p;
    // Dropping entries is only worth a warning, so Open still succeeds and the single values next
    // to them stay usable.
    ASSERT_TRUE(p.Open(f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"blob\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"list\""));
    EXPECT_FALSE(p.HasKey("blob"));
    EXPECT_FALSE(p.HasKey("list"));
    EXPECT_EQ(p.GetInt("MyGold"), 5);
    EXPECT_EQ(p.GetString("name"), "x");
    // Setting an unrelated key rewrites the whole store, so the saved text reveals anything that
    // was still held in memory.
    p.SetInt("other", 1);
    const std::string saved = *engine::ReadFile(f);
    EXPECT_EQ(saved.find("blob"), std::string::npos);
    EXPECT_EQ(saved.find('['), std::string::npos);
}

TEST(HostileSettings, WrongKindIsLoggedOnceAndKeptUntilSet) {
    tftest::TempDir dir;
    const fs::path f = dir.path() / "settings.json";
    Put(f, R"({"MyGold":"110","volume":"loud","LanguageSpinWheel":7})");
    LogCapture log;
    Prefs p;
    ASSERT_TRUE(p.Open(f));
    // A number stored as text is not converted: the read gives the fallback, 0, and not 110.
    EXPECT_EQ(p.GetInt("MyGold", 0), 0);
    EXPECT_EQ(p.GetInt("MyGold", 0), 0);
    EXPECT_EQ(p.GetFloat("volume", 1.0f), 1.0f);
    EXPECT_EQ(p.GetString("LanguageSpinWheel", "en"), "en");
    // Four reads give three warnings, because the repeated read of MyGold adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"MyGold\" holds \"110\""));

    p.SetInt("other", 1); // a save of another key keeps the stored text
    // A second store opened on the same path sees only what reached the disk, not what the first
    // one holds in memory.
    Prefs again;
    ASSERT_TRUE(again.Open(f));
    EXPECT_EQ(again.GetString("MyGold"), "110");
    again.SetInt("MyGold", 120); // the player's own change replaces it
    Prefs third;
    ASSERT_TRUE(third.Open(f));
    EXPECT_EQ(third.GetInt("MyGold"), 120);
}

TEST(HostileFolder, LinksWhereFilesShouldBeAreRefused) {
    tftest::TempDir dir;
    const fs::path target = dir.path() / "elsewhere.txt";
    Put(target, "precious");
    const fs::path link = dir.path() / "settings.json";
    fs::create_symlink(target, link);

    LogCapture log;
    // The target exists and can be read, so an empty result here comes from the link itself.
    EXPECT_FALSE(engine::ReadFile(link));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is a link"));
    EXPECT_FALSE(engine::WriteFileAtomic(link, "{}"));
    std::string error;
    EXPECT_FALSE(engine::AppendToFile(link, "line\n", &error));
    EXPECT_EQ(error, "it is a link, not a file");

    Prefs p;
    EXPECT_FALSE(p.Open(link));
    // After the refused Open this set must neither write through the link nor replace it. The two
    // checks below cover both: the target keeps its text and the link is still a link.
    p.SetInt("MyGold", 1);
    EXPECT_EQ(engine::ReadFile(target), "precious");
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST(HostileFolder, TemporariesOfEndedSavesAreRemovedAtStart) {
    tftest::TempDir dir;
    const std::string dead = std::to_string(EndedPid());
    const std::string self = std::to_string(::getpid());
    // A temporary is named by a leading dot, the final file name, ".tmp.", the id of the writing
    // process and a number. These two carry the id of an ended process, so nobody will finish
    // them.
    const std::string stale[] = {".settings.json.tmp." + dead + ".0",
                                 ".(Oxbe.PlayerPrefs).ea.tmp." + dead + ".12"};
    // Each name misses one condition: the first belongs to this running process, "notes.tmp.1.2"
    // has no leading dot, and "abc" is not a process id. The others are ordinary files.
    const std::string kept[] = {".settings.json.tmp." + self + ".3", "settings.json", ".hidden",
                                "notes.tmp.1.2", ".x.tmp.abc.1"};
    for (const auto& n : stale)
        Put(dir.path() / n, "half");
    for (const auto& n : kept)
        Put(dir.path() / n, "keep");

    LogCapture log;
    // The result is the number of files removed, one for each stale name.
    EXPECT_EQ(engine::RemoveStaleTemporaries(dir.path()), 2);
    for (const auto& n : stale)
        EXPECT_FALSE(fs::exists(dir.path() / n)) << n;
    for (const auto& n : kept)
        EXPECT_TRUE(fs::exists(dir.path() / n)) << n;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "left by an unfinished save"));
    // A folder that does not exist yet counts as having nothing to remove.
    EXPECT_EQ(engine::RemoveStaleTemporaries(dir.path() / "missing"), 0);
}
