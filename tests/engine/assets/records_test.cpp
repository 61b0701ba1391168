/*
 * Looks up JSON records by name through an ordered list of root folders and checks which copy
 * wins, what is logged and which names are refused. The fixture writes two small trees into a
 * temporary folder, points Assets at them before each test and restores the default roots
 * afterwards, because the roots are shared static state. Files present in both trees carry
 * different contents, so the value read tells which root it came from.
 */
#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;
using engine::Assets;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Two roots: `base` first, `game` second, as the source tree and a game folder.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put(base() / "language" / "EnglishSpinWheel.json", R"({"play":"Play"})");
        Put(base() / "catalogue.json", R"([{"id":1}])");
        // Also written under game with another "root" value, to show which copy was loaded.
        Put(base() / "levels" / "Level2.json", R"({"n":2,"root":"base"})");
        Put(base() / "levels" / "Level10.json", R"({"n":10})");
        // Cut off after the colon, so parsing it has to fail.
        Put(base() / "levels" / "broken.json", R"({"n":)");
        Put(base() / "levels" / "notes.txt", "not a record");
        Put(game() / "levels" / "Level1.json", R"({"n":1})");
        Put(game() / "levels" / "Level2.json", R"({"n":2,"root":"game"})");
        Put(game() / "catalogue.json", R"([{"id":"hidden"}])");
        // Lies beside both roots, not inside them. From base, "levels/../../secret" climbs exactly
        // to this file.
        Put(tmp.path() / "secret.json", R"({"outside":true})");
        // The order matters: base is searched first and hides the files of the same name in game.
        Assets::SetRoots({base(), game()});
    }
    void TearDown() override { Assets::ResetRoots(); }

    fs::path base() const { return tmp.path() / "base"; }
    fs::path game() const { return tmp.path() / "game"; }
    // Creates the parent folders first, since an ofstream does not. The file is closed when the
    // statement ends.
    static void Put(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    tftest::TempDir tmp;
};

} // namespace

TEST_F(AssetsTest, FindsRecordsByNameInTheFirstRootThatHasThem) {
    // Names have no extension; ".json" belongs to the file alone.
    auto lang = Assets::LoadRecord("language/EnglishSpinWheel");
    ASSERT_TRUE(lang);
    EXPECT_EQ((*lang)["play"], "Play");
    auto cat = Assets::LoadRecord("catalogue");
    ASSERT_TRUE(cat);
    EXPECT_EQ((*cat)[0]["id"], 1);
    // Only the second root has this one, so the search must go on after base fails.
    auto only_in_game = Assets::LoadRecord("levels/Level1");
    ASSERT_TRUE(only_in_game);
    EXPECT_EQ((*only_in_game)["n"], 1);

    LogCapture log;
    // A record that is simply not there is no error and leaves no line.
    EXPECT_FALSE(Assets::LoadRecord("language/KlingonSpinWheel"));
    EXPECT_FALSE(Assets::LoadRecord("levels")); // a folder is not a record
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AssetsTest, MalformedRecordIsLoggedByName) {
    LogCapture log;
    EXPECT_FALSE(Assets::LoadRecord("levels/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset levels/broken: "));
}

TEST_F(AssetsTest, FolderListingIsSortedMergedAndSkipsBadFiles) {
    LogCapture log;
    auto records = Assets::LoadRecordsInFolder("levels/");
    std::vector<std::string> names;
    for (auto& [name, record] : records)
        names.push_back(name);
    // Sorted as plain text, not by number: Level10 comes before Level2 because '1' is less than
    // '2'. The trailing slash of the folder does not end up doubled in the names.
    EXPECT_EQ(names,
              (std::vector<std::string>{"levels/Level1", "levels/Level10", "levels/Level2"}));
    // The last entry is Level2, listed once although both roots have it, and taken from base.
    EXPECT_EQ(records.back().second["root"], "base");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset levels/broken: "));
    EXPECT_TRUE(Assets::LoadRecordsInFolder("nothing-here").empty());
}

TEST_F(AssetsTest, NamesLeavingTheRootsAreRefused) {
    // The last name is given its length of 5 to keep the zero byte inside; without it the string
    // would end at "cat".
    const std::string refused[] = {
        "../secret",
        "levels/../../secret",
        "/etc/passwd",
        (tmp.path() / "secret").string(),
        "..\\secret",
        "",
        std::string("cat\0x", 5),
    };
    for (auto& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Assets::LoadRecord(name));
        EXPECT_FALSE(Assets::LoadText(name + ".json"));
        // For the empty name, the folder call is given ".." instead.
        EXPECT_TRUE(Assets::LoadRecordsInFolder(name.empty() ? ".." : name).empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused name"));
    }
}

TEST_F(AssetsTest, LoadTextAndAddedRoots) {
    // LoadText takes the file name with its extension, unlike LoadRecord.
    EXPECT_EQ(Assets::LoadText("levels/notes.txt"), "not a record");
    // The lookup fails here and succeeds once the root is added, so a miss must not be remembered.
    EXPECT_FALSE(Assets::LoadRecord("extra"));
    Put(tmp.path() / "extra" / "extra.json", R"({"ok":true})");
    Assets::AddRoot(tmp.path() / "extra");
    auto extra = Assets::LoadRecord("extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ((*extra)["ok"], true);
}

TEST(AssetsRoots, EnvironmentReplacesTheDefaultRoots) {
    ::setenv("TWINFOLD_ASSETS", "/one:/two", 1);
    // The variable is read on reset, split at the colon, and its folders take the place of the
    // defaults.
    Assets::ResetRoots();
    EXPECT_EQ(Assets::Roots(), (std::vector<fs::path>{"/one", "/two"}));
    ::unsetenv("TWINFOLD_ASSETS");
    // Needed after the variable is gone, or later tests would still search /one and /two.
    Assets::ResetRoots();
    ASSERT_FALSE(Assets::Roots().empty());
    EXPECT_EQ(Assets::Roots().front(), fs::path(TWINFOLD_SOURCE_DIR) / "assets");
}
