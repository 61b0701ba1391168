/*
 * Exercises the Prefs key-value store through its JSON file. Most tests set values in one store
 * and open a second one on the same path, which proves that the change reached the disk without a
 * call to Save. The rest prepare a file by hand and check what Open makes of it: it loads, is
 * moved aside as damaged, or is left alone while the store works in memory only. Reads are strict
 * about type and otherwise return the caller's fallback.
 */
#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/prefs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

// Gives each test a fresh folder and one path in it. The file does not exist until a test or a
// store writes it.
class PrefsFile : public ::testing::Test {
protected:
    fs::path file() const { return tmp.path() / "prefs.json"; }
    void Put(const std::string& bytes) { std::ofstream(file(), std::ios::binary) << bytes; }
    tftest::TempDir tmp;
};

} // namespace

TEST_F(PrefsFile, ValuesSurviveReloadWithTheirTypes) {
    {
        // This store is gone at the end of the block, so the one below can get its values only
        // from the file.
        Prefs p;
        ASSERT_TRUE(p.Open(file()));
        p.SetInt("MyGold", 250);
        p.SetInt("InstallDays", -7);
        // 0.1 has no exact binary form, so the exact comparison after the reload needs enough
        // digits in the file to give back the same float.
        p.SetFloat("volume", 0.1f);
        p.SetFloat("whole", 2.0f);
        p.SetString("LanguageSpinWheel", "Tiếng Việt \"quoted\"");
        p.SetString("empty", "");
    }
    Prefs p;
    ASSERT_TRUE(p.Open(file()));
    EXPECT_EQ(p.GetInt("MyGold"), 250);
    EXPECT_EQ(p.GetInt("InstallDays"), -7);
    EXPECT_EQ(p.GetFloat("volume"), 0.1f);
    EXPECT_EQ(p.GetFloat("whole", -1.0f), 2.0f); // a whole float stays a float
    EXPECT_EQ(p.GetString("LanguageSpinWheel"), "Tiếng Việt \"quoted\"");
    EXPECT_TRUE(p.HasKey("empty"));
    // An empty string is a stored value like any other, so the fallback is not used.
    EXPECT_EQ(p.GetString("empty", "fallback"), "");
}

TEST_F(PrefsFile, TypesAreStrictAndMissingKeysGiveTheFallback) {
    Prefs p; // memory only
    p.SetInt("i", 3);
    p.SetFloat("f", 1.5f);
    p.SetString("s", "7");
    EXPECT_EQ(p.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("i", "x"), "x");
    // There is no conversion between types: 1.5 is not cut to 1, and the text "7" in the next
    // check is not parsed to 7.
    EXPECT_EQ(p.GetInt("f", -1), -1);
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_EQ(p.GetInt("missing", 42), 42);
    EXPECT_FALSE(p.HasKey("missing"));
    p.SetString("i", "now text"); // a set replaces the type too
    EXPECT_EQ(p.GetString("i"), "now text");
    EXPECT_EQ(p.GetInt("i", -1), -1);
}

TEST_F(PrefsFile, DeletesAreWrittenAtOnce) {
    Prefs p;
    ASSERT_TRUE(p.Open(file()));
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.DeleteKey("a");
    Prefs q;
    // The first store is still open here, so the deletion must already be in the file.
    q.Open(file());
    EXPECT_FALSE(q.HasKey("a"));
    EXPECT_EQ(q.GetInt("b"), 2);

    p.DeleteAll();
    // Opening again replaces what the store held: it had loaded "b" before, and the key must now
    // be gone.
    q.Open(file());
    EXPECT_FALSE(q.HasKey("b"));
}

TEST_F(PrefsFile, WithoutOpenTheStoreIsMemoryOnly) {
    Prefs p;
    p.SetInt("k", 5);
    EXPECT_EQ(p.GetInt("k"), 5);
    // Without a path there is nowhere to write, so Save reports failure while the values stay
    // readable.
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.path().empty());
}

TEST_F(PrefsFile, EntriesOfOtherTypesAreKeptWhenWriting) {
    Put(R"({"list":[1,2],"flag":true,"big":1000000000000,"n":null,"gold":5})");
    Prefs p;
    ASSERT_TRUE(p.Open(file()));
    // 1000000000000 is far above 2147483647, the largest 32-bit int. The read gives the fallback,
    // not a truncated number.
    EXPECT_EQ(p.GetInt("big", -1), -1); // out of int range
    EXPECT_EQ(p.GetInt("flag", -1), -1);
    EXPECT_TRUE(p.HasKey("n"));
    // This set rewrites the file, so the entries no getter could return have to be carried over
    // from the load.
    p.SetInt("gold", 6);
    auto text = engine::ReadFile(file());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("1000000000000"), std::string::npos);
    EXPECT_NE(text->find("true"), std::string::npos);
}

TEST_F(PrefsFile, NonFiniteFloatIsRefusedAndOldValueKept) {
    Prefs p;
    ASSERT_TRUE(p.Open(file()));
    p.SetFloat("speed", 2.5f);
    LogCapture log;
    // JSON has no notation for NaN or infinity, so storing either would spoil the file. Each
    // attempt is refused with its own warning and 2.5 stays.
    p.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    p.SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    Prefs q;
    q.Open(file());
    EXPECT_EQ(q.GetFloat("speed"), 2.5f);
}

// Each damaged file is kept byte for byte, logged by name, and the store restarts
// empty and writable.
TEST_F(PrefsFile, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    // An empty file counts as damaged too. The list and the bare number are valid JSON, but a
    // store needs an object at the top.
    const std::string damaged[] = {
        "",
        "{\"MyGold\": 250, \"gdpr\": ", // truncated
        "{not json}",
        "[1, 2, 3]", // not an object
        "42",
        std::string("\x00\xff\xfe{", 4), // binary garbage
    };
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        // Each row gets its own folder, so its copy always takes the plain ".corrupt" name and not
        // a numbered one.
        tftest::TempDir dir;
        const fs::path f = dir.path() / "prefs.json";
        std::ofstream(f, std::ios::binary) << bytes;

        LogCapture log;
        Prefs p;
        EXPECT_FALSE(p.Open(f));
        EXPECT_TRUE(log.Contains(LogLevel::Error, f.string()));
        EXPECT_FALSE(p.HasKey("MyGold"));
        EXPECT_EQ(engine::ReadFile(dir.path() / "prefs.json.corrupt"), bytes);

        p.SetInt("MyGold", 9);
        Prefs again;
        EXPECT_TRUE(again.Open(f));
        EXPECT_EQ(again.GetInt("MyGold"), 9);
    }
}

TEST_F(PrefsFile, SecondDamageKeepsTheFirstCopy) {
    Put("{first");
    Prefs p;
    EXPECT_FALSE(p.Open(file()));
    Put("{second");
    // The same store is opened a second time, and the new bad file must not replace the copy made
    // by the first Open.
    EXPECT_FALSE(p.Open(file()));
    EXPECT_EQ(engine::ReadFile(tmp.path() / "prefs.json.corrupt"), "{first");
    EXPECT_EQ(engine::ReadFile(tmp.path() / "prefs.json.corrupt.1"), "{second");
}

TEST_F(PrefsFile, UnreadablePathIsNeverReplaced) {
    // A folder at this path differs from damaged content: it is not moved aside, and the store
    // gives up writing for as long as it is in this state.
    fs::create_directory(file()); // exists but cannot be read as a file
    std::ofstream(file() / "inside") << "kept";
    LogCapture log;
    Prefs p;
    EXPECT_FALSE(p.Open(file()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only"));
    p.SetInt("k", 1);
    // Sets still work in memory, so the program can go on although Save fails.
    EXPECT_EQ(p.GetInt("k"), 1);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(engine::ReadFile(file() / "inside"), "kept");
}
