/*
 * Checks the storage helpers against a real temporary folder: whole-file replacement, reading,
 * moving a bad file aside and the filter for file names. Each test builds its own folder, calls a
 * helper and then compares both the returned value and what is left on disk. Where a failure must
 * also reach the log, the LogCapture is created before the failing call.
 */
#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

void Put(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a helper reads it.
    std::ofstream(p, std::ios::binary) << bytes;
}

} // namespace

TEST(AtomicFile, WriteCreatesFoldersReplacesContentAndLeavesNoTempFiles) {
    tftest::TempDir tmp;
    const fs::path file = tmp.path() / "a" / "b" / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, "first version, longer than the second"));
    // The length 9 (3 + 1 + 5) keeps the zero byte and what follows it. The text is also shorter
    // than the first one, so a write in place without truncation would leave a visible tail.
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string("two\0bytes", 9)));
    EXPECT_EQ(engine::ReadFile(file), std::string("two\0bytes", 9));
    EXPECT_EQ(Names(file.parent_path()), std::set<std::string>{"save.json"});
}

TEST(AtomicFile, FailedWriteIsLoggedAndKeepsNothingHalfWritten) {
    tftest::TempDir tmp;
    Put(tmp.path() / "blocker", "a file where a folder should be");
    LogCapture log;
    // The parent of the target is a regular file, so the folder for it cannot be created.
    EXPECT_FALSE(engine::WriteFileAtomic(tmp.path() / "blocker" / "save.json", "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));

    // Renaming over a folder fails after the temp file was written: it must be gone.
    fs::create_directory(tmp.path() / "dir.json");
    Put(tmp.path() / "dir.json" / "inside", "kept");
    EXPECT_FALSE(engine::WriteFileAtomic(tmp.path() / "dir.json", "x"));
    EXPECT_EQ(Names(tmp.path()), (std::set<std::string>{"blocker", "dir.json"}));
    EXPECT_EQ(engine::ReadFile(tmp.path() / "dir.json" / "inside"), "kept");
}

TEST(AtomicFile, ReadFileOfMissingOrFolderIsEmpty) {
    tftest::TempDir tmp;
    EXPECT_EQ(engine::ReadFile(tmp.path() / "missing"), std::nullopt);
    EXPECT_EQ(engine::ReadFile(tmp.path()), std::nullopt);
}

TEST(AtomicFile, MoveAsideNeverOverwritesAnEarlierCopy) {
    tftest::TempDir tmp;
    const fs::path file = tmp.path() / "prefs.json";
    // Each round creates the same name again, so the second and third moves find earlier copies in
    // the way. The first copy gets the bare suffix, later ones add .1 and .2.
    for (std::string v : {"one", "two", "three"}) {
        Put(file, v);
        ASSERT_TRUE(engine::MoveAside(file)) << v;
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(engine::ReadFile(tmp.path() / "prefs.json.corrupt"), "one");
    EXPECT_EQ(engine::ReadFile(tmp.path() / "prefs.json.corrupt.1"), "two");
    EXPECT_EQ(engine::ReadFile(tmp.path() / "prefs.json.corrupt.2"), "three");

    LogCapture log;
    EXPECT_FALSE(engine::MoveAside(tmp.path() / "missing.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.json"));
}

TEST(AtomicFile, SafeFileNames) {
    // One leading dot is accepted, but two dots in a row are refused even inside a name. The last
    // row passes its length, 3, so that the zero byte stays part of the name.
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"save.json", true}, {"Oxbe_PlayerData_main", true},
        {".hidden", true},   {"", false},
        {".", false},        {"..", false},
        {"a..b", false},     {"../etc", false},
        {"a/b", false},      {"/abs", false},
        {"a\\b", false},     {std::string("a\0b", 3), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::IsSafeFileName(c.name), c.safe);
    }
}
