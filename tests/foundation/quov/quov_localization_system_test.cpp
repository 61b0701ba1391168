/*
 * Checks how a stored language index becomes text on screen: the index picks a table name, that
 * table is read as JSON from the language folder, and a lookup gives the translated text or else
 * the key itself. The loaded table is static state that outlives a single test, so the tests call
 * Reset() wherever a new start of the game is meant. The fixture points the assets at a temporary
 * folder and the tests write their own tables into it. The last test works without the fixture: it
 * reads the tables in the source tree and then runs the same lookup on them.
 */
#include "foundation/quov/quov_localization_system.h"
#include "foundation/quov/quov_text_localization.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kKey(QuovLocalizationSystem::kLanguageKey);

// Language tables in a folder of their own, and the stored choice cleared.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tf-lang-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string and holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "language");
        // Roots and stored choice are set before Reset(), so the first lookup of a test starts
        // from both.
        engine::Assets::SetRoots({root_});
        engine::Prefs::Shared().DeleteKey(kKey);
        QuovLocalizationSystem::Reset();
    }
    void TearDown() override {
        engine::Prefs::Shared().DeleteKey(kKey);
        QuovLocalizationSystem::Reset();
        engine::Assets::ResetRoots();
        // The error code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next lookup reads it. An existing table is overwritten.
    void Write(const std::string& table, const std::string& text) {
        std::ofstream(root_ / "language" / (table + ".json")) << text;
    }
    // The text goes into the JSON as it stands, without escaping, so it must not hold quotes or
    // backslashes.
    void WritePlay(const std::string& table, const std::string& translated) {
        Write(table, R"({"items":[{"key":"PLAY","translated":")" + translated + R"("}]})");
    }

    fs::path root_;
};

// Only names are compared here, so no table file is written. Language() and
// TableName(LanguageIndex()) have to agree for each stored value.
TEST_F(Localization, StoredIndexChoosesTheTableAndBadValuesFallBackToEnglish) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        const char* table;
        bool warns;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, "EnglishSpinWheel", false},
        {"0", 0, "ArabicSpinWheel", false},
        {"1", 1, "EnglishSpinWheel", false},
        {"2", 2, "GermanySpinWheel", false},
        {"3", 3, "HindiSpinWheel", false},
        {"4", 4, "IndonesiaSpinWheel", false},
        {"5", 5, "PortugueseSpinWheel", false},
        {"6", 6, "SpanishSpinWheel", false},
        {"7", 7, "VietnamSpinWheel", false},
        {"8", 8, "EnglishSpinWheel", true},
        {"-1", -1, "EnglishSpinWheel", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value of the case before; without this "nothing stored" would depend on its
        // place in the list.
        engine::Prefs::Shared().DeleteKey(kKey);
        if (c.stored)
            engine::Prefs::Shared().SetInt(kKey, *c.stored);
        // A capture for each case keeps the warning of index 8 from counting for -1.
        engine::LogCapture log;
        EXPECT_EQ(QuovLocalizationSystem::Language(), c.table);
        EXPECT_EQ(QuovLocalizationSystem::TableName(QuovLocalizationSystem::LanguageIndex()),
                  c.table);
        // English comes out for nothing stored, for 8 and for -1, but only the two numbers outside
        // 0 to 7 are worth a warning.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "out of range"), c.warns);
    }
    // A value of another type than a whole number counts as nothing usable.
    engine::Prefs::Shared().SetString(kKey, "3");
    // The string "3" is not converted to index 3, which would give the Hindi table.
    EXPECT_EQ(QuovLocalizationSystem::LanguageIndex(), QuovLocalizationSystem::kEnglish);
}

// The Arabic table is there as a decoy: it belongs to index 0, so treating a missing choice as
// zero would show its text. A lookup is logged with an underscore before the key, whether the key
// is found or not.
TEST_F(Localization, FirstRunTranslatesInEnglishAndLogsEachLookup) {
    WritePlay("EnglishSpinWheel", "PLAY NOW");
    WritePlay("ArabicSpinWheel", "العب");
    engine::LogCapture log;
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY NOW");
    EXPECT_EQ(QuovLocalizationSystem::GetText("Unknown label"), "Unknown label");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "_PLAY"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "_Unknown label"));
    ASSERT_TRUE(QuovLocalizationSystem::localLanguage());
    // The unknown label was answered with its own key and not added to the table, so one item
    // remains.
    EXPECT_EQ(QuovLocalizationSystem::localLanguage()->items.size(), 1u);
}

// The first lookup loads a table and later ones reuse it. Storing 2 after the Arabic table was
// loaded therefore changes nothing until Reset().
TEST_F(Localization, TheTableOfTheFirstLookupStaysForTheRun) {
    WritePlay("ArabicSpinWheel", "العب");
    WritePlay("GermanySpinWheel", "SPIELEN");
    engine::Prefs::Shared().SetInt(kKey, 0);
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "العب");
    engine::Prefs::Shared().SetInt(kKey, 2);
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "العب");
    // The next start reads the new choice.
    QuovLocalizationSystem::Reset();
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "SPIELEN");
}

// A missing file leaves no table behind, so each lookup tries again and a file that appears later
// is used without Reset().
TEST_F(Localization, MissingTableGivesKeysAndIsTriedAgain) {
    engine::LogCapture log;
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY");
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY");
    EXPECT_FALSE(QuovLocalizationSystem::localLanguage());
    // Both failed lookups fall within this capture, so a count of 1 means the second attempt adds
    // no further warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    WritePlay("EnglishSpinWheel", "GO");
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "GO");
}

// Unlike a missing file, a damaged one counts as read: the keys stay on screen until Reset(), even
// when a good table replaces it.
TEST_F(Localization, DamagedTablesKeepKeysWithALogLineAndAreNotReread) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"not json", "{\"items\": [", "not a JSON object"},
        {"array", "[1, 2]", "not a JSON object"},
        {"no items", "{\"entries\": []}", "no items list"},
        {"items not a list", "{\"items\": 3}", "no items list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round, since the damaged table of the round before would otherwise still
        // be in use.
        QuovLocalizationSystem::Reset();
        Write("EnglishSpinWheel", c.text);
        engine::LogCapture log;
        EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // The file is valid now, yet the lookup below must still give the key and not "GO".
        WritePlay("EnglishSpinWheel", "GO");
        EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY");
    }
}

// One bad entry does not spoil the list. Three are skipped: EXIT without a text, the key that is a
// number, and the bare string "HOME". The second PLAY is not among them; it gets its own warning
// and "GO" stays.
TEST_F(Localization, BadEntriesAreSkippedAndARepeatedKeyKeepsItsFirstText) {
    Write("EnglishSpinWheel", R"({"items":[
        {"key":"PLAY","translated":"GO"},
        {"key":"EXIT"},
        {"key":5,"translated":"five"},
        "HOME",
        {"key":"PLAY","translated":"AGAIN"},
        {"key":"BACK","translated":"RETURN"}]})");
    engine::LogCapture log;
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "GO");
    EXPECT_EQ(QuovLocalizationSystem::GetText("BACK"), "RETURN");
    EXPECT_EQ(QuovLocalizationSystem::GetText("EXIT"), "EXIT");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "skipped 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "repeats the key \"PLAY\""));
}

// Labels: the text through the table, the font by the same bounded index.
TEST_F(Localization, LabelsTakeTextAndFontOfTheStoredLanguage) {
    WritePlay("EnglishSpinWheel", "GO");
    EXPECT_EQ(QuovTextLocalization::LocalizedText("PLAY"), "GO");
    // With 8 fonts and nothing stored the position is 1, the index of English.
    EXPECT_EQ(QuovTextLocalization::FontPosition(8), 1u);
    engine::Prefs::Shared().SetInt(kKey, 0);
    EXPECT_EQ(QuovTextLocalization::FontPosition(8), 0u);
    // 42 is no language, so the position falls back to that of English, as the table does.
    engine::Prefs::Shared().SetInt(kKey, 42);
    EXPECT_EQ(QuovTextLocalization::FontPosition(8), 1u);
    // 7 is a valid language but lies past the end of 3 fonts. The result is then empty with a
    // warning, not the English font.
    engine::Prefs::Shared().SetInt(kKey, 7);
    engine::LogCapture log;
    EXPECT_EQ(QuovTextLocalization::FontPosition(3), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no font for language 7"));
}

// An empty list is a valid table, unlike a file with no list at all, so it is kept as loaded and
// merely has no text to offer.
TEST_F(Localization, EmptyTableShowsEveryKey) {
    Write("EnglishSpinWheel", R"({"items":[]})");
    EXPECT_EQ(QuovLocalizationSystem::GetText("PLAY"), "PLAY");
    ASSERT_TRUE(QuovLocalizationSystem::localLanguage());
    EXPECT_TRUE(QuovLocalizationSystem::localLanguage()->items.empty());
}

// The eight tables shipped with the game: all present and well formed, with the
// same keys as the English table and a text for every key.
TEST(LanguageTables, EveryShippedTableTranslatesEveryKey) {
    const auto source = fs::path(TWINFOLD_SOURCE_DIR) / "assets" / "language";
    // With exceptions turned off, a missing or broken file gives a discarded value, which the
    // is_object() checks report as a plain test failure.
    auto load = [&](std::string_view table) {
        std::ifstream in(source / (std::string(table) + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    };
    const auto english = load("EnglishSpinWheel");
    ASSERT_TRUE(english.is_object());
    std::set<std::string> keys;
    for (const auto& item : english.at("items")) {
        // The English texts are the keys themselves, and insert() reports a key that occurs twice.
        EXPECT_EQ(item.at("key"), item.at("translated"));
        EXPECT_TRUE(keys.insert(item.at("key").get<std::string>()).second);
    }
    // Spaces at the ends belong to the key: "Loading... " and " point!" are looked up exactly so.
    for (const char* key : {"YOU WON!", "COM WON!", "DRAW!", "Loading... ", "DAY ", "Spin",
                            "You have scored ", " point!", "Revive with full health."})
        EXPECT_EQ(keys.count(key), 1u) << key;

    for (int index = 0; index < QuovLocalizationSystem::kLanguageCount; ++index) {
        const auto table = QuovLocalizationSystem::TableName(index);
        SCOPED_TRACE(std::string(table));
        const auto json = load(table);
        ASSERT_TRUE(json.is_object());
        std::set<std::string> seen;
        std::string won;
        for (const auto& item : json.at("items")) {
            // Must come first, because the get<std::string>() calls below throw on any other type.
            ASSERT_TRUE(item.at("key").is_string() && item.at("translated").is_string());
            if (item.at("key") == "YOU WON!")
                won = item.at("translated");
            EXPECT_FALSE(item.at("translated").get<std::string>().empty());
            EXPECT_TRUE(seen.insert(item.at("key").get<std::string>()).second);
        }
        // Comparing whole sets finds missing keys as well as extra ones.
        EXPECT_EQ(seen, keys);

        // And the system reads it for that stored choice.
        engine::Prefs::Shared().SetInt(kKey, index);
        // Without this, the table loaded for the index before would answer again.
        QuovLocalizationSystem::Reset();
        EXPECT_EQ(QuovLocalizationSystem::GetText("YOU WON!"), won);
    }
    engine::Prefs::Shared().DeleteKey(kKey);
    QuovLocalizationSystem::Reset();
}

} // namespace
