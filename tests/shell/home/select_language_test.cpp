// The language page: first run, the stored choice (also out of range), marking,
// confirming once, and the labels of the chosen table after a restart.
#include "../panels/panels_fixture.h"

#include "shell/home/select_language.h"
#include "shell/panels/settings_panel.h"

#include "foundation/quov/quov_text_localization.h"

namespace shell_test {
namespace {

// The language page is opened, tapped and confirmed in a booted shell, and the result is read from
// the stored preference, from the marks on its items and from a count of confirmations. The
// fixture writes two small language tables before the boot, then builds the page on a canvas of
// its own and listens to its callback. A choice passes through three stages: a tap marks an item,
// the tick button stores the mark, and the labels change only after a restart. Taps must wait
// until the entrance has ended, which is what Open takes care of.
class LanguagePage : public PanelsWorld {
protected:
    void BeforeBoot() override {
        // Two small tables: the settings title in English and in German.
        WriteFile(assets_ / "language" / "EnglishSpinWheel.json",
                  R"({"items":[{"key":"SETTINGS","translated":"SETTINGS"}]})");
        WriteFile(assets_ / "language" / "GermanySpinWheel.json",
                  R"({"items":[{"key":"SETTINGS","translated":"EINSTELLUNGEN"}]})");
    }
    void SetUp() override {
        PanelsWorld::SetUp();
        MakePage();
    }
    void MakePage() {
        engine::Object* host = world().CreateObject("LanguageHost");
        // One step above the home order, so the page's canvas lies over the home screen and
        // receives the taps.
        Brimo::look::MakeRootCanvas(*host, Brimo::look::kHomeOrder + 1);
        page = Jurn_SelectLanguage::Create(*host);
        ASSERT_NE(page, nullptr);
        page->Callback_SelectLanguage.Add([this] { ++confirmed; });
    }
    // Opens the page and waits for the entrance to end.
    void Open() {
        page->Init();
        Run(2.5f);
    }
    int Marked() const {
        int marked = -1;
        // A mark of 0 means chosen. The loop goes on after a hit so that a second marked item is
        // reported, and -1 comes back if there is none.
        for (std::size_t i = 0; i < page->listLanguage.size(); ++i)
            if (page->listLanguage[i]->mark == 0) {
                EXPECT_EQ(marked, -1) << "two items marked";
                marked = static_cast<int>(i);
            }
        return marked;
    }
    Jurn_ItemLanguage* Item(int i) { return page->listLanguage[static_cast<std::size_t>(i)].get(); }
    // The fallback of -100 is no valid index and none of the stored test values, so a missing key
    // can't pass for a choice.
    static int Stored() { return engine::Prefs::Shared().GetInt("LanguageSpinWheel", -100); }

    Jurn_SelectLanguage* page = nullptr;
    int confirmed = 0;
};

TEST_F(LanguagePage, FirstRunStoresAndMarksEnglish) {
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("LanguageSpinWheel"));
    Open();
    // Opening the page is enough to store English, index 1, before anything is tapped.
    EXPECT_EQ(Stored(), 1);
    ASSERT_EQ(page->listLanguage.size(), 8u);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Item(1)->Text->text, "English");
    Tap(page->btnSelectTickLanguage.get());
    // The wait lets the page finish leaving, after which it must be hidden and have called back
    // once.
    Run(3.0f);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Shown(page));
}

// Out of 0..7 the stored index reads as English, for the table, the font list and
// the item list alike; a confirmation then stores English.
TEST_F(LanguagePage, AStoredIndexOutOfRangeReadsAsEnglish) {
    const struct {
        // What the stored index is taken as: 0 to 7 stand for themselves, while 8, -1 and 99 all
        // read as 1.
        int stored, reads;
        const char* table;
    } cases[] = {
        {0, 0, "ArabicSpinWheel"},  {3, 3, "HindiSpinWheel"},    {7, 7, "VietnamSpinWheel"},
        {8, 1, "EnglishSpinWheel"}, {-1, 1, "EnglishSpinWheel"}, {99, 1, "EnglishSpinWheel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::Shared().SetInt("LanguageSpinWheel", c.stored);
        // The table and the font are asked before the page opens, so each has to correct a bad
        // index by itself and can't lean on what the page stores.
        EXPECT_EQ(QuovLocalizationSystem::Language(), c.table);
        EXPECT_EQ(QuovTextLocalization::FontPosition(8), std::optional<std::size_t>(c.reads));
        confirmed = 0;
        Open();
        EXPECT_EQ(Marked(), c.reads);
        EXPECT_EQ(page->indexKey, c.reads);
        Tap(page->btnSelectTickLanguage.get());
        Run(3.0f);
        EXPECT_EQ(confirmed, 1);
        // The confirmation writes the corrected index: a stored 99 is replaced by 1, and a valid 7
        // stays 7.
        EXPECT_EQ(Stored(), c.reads);
    }
}

TEST_F(LanguagePage, TheLastMarkIsStoredAndARestartShowsItsLabels) {
    auto* settings = Find<Brimo::SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->object().Find("Box")->Find("Title")->GetComponent<engine::ui::Text>()->text,
              "SETTINGS");
    Open();
    // Three marks in a row, of which only the last, 2, may remain and be stored.
    Tap(Item(4));
    Tap(Item(6));
    Tap(Item(2));
    EXPECT_EQ(Marked(), 2);
    EXPECT_EQ(Stored(), 1) << "a mark alone stores nothing";
    Tap(page->btnSelectTickLanguage.get());
    // Checked right after the tap: the choice is stored at once and does not wait for the page to
    // leave.
    EXPECT_EQ(Stored(), 2);
    Run(3.0f);
    // Labels follow the new table from the next start.
    Restart();
    // The panel is looked up again because the earlier pointer belongs to the shell before the
    // restart. Index 2 selects the German table written before the boot.
    settings = Find<Brimo::SettingsPanel>();
    EXPECT_EQ(settings->object().Find("Box")->Find("Title")->GetComponent<engine::ui::Text>()->text,
              "EINSTELLUNGEN");
}

TEST_F(LanguagePage, ConfirmableOnlyAfterTheEntranceAndOncePerOpening) {
    page->Init();
    Run(0.2f);
    EXPECT_FALSE(page->interactable());
    // Called directly, since a tap might be stopped earlier by the page not being interactable.
    // The call must be dropped and not kept for later, so the count is still 0 three seconds on.
    page->TickButtonSelect();
    Run(3.0f);
    EXPECT_EQ(confirmed, 0) << "the entrance was still running";
    EXPECT_TRUE(page->interactable());
    page->SelectLanguage(5);
    page->TickButtonSelect();
    EXPECT_FALSE(page->interactable());
    // The page is already confirmed and leaving, so neither this mark nor the second tick may
    // count: the stored choice stays 5 and there is one callback.
    page->SelectLanguage(6);
    page->TickButtonSelect();
    Run(3.0f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Stored(), 5);
    // Opened again, the page rebuilds its items and marks the stored choice.
    Open();
    // Eight items and not sixteen: the old ones are replaced when the page opens again.
    EXPECT_EQ(page->listLanguage.size(), 8u);
    EXPECT_EQ(Marked(), 5);
}

TEST_F(LanguagePage, AnUnusableLanguagesRecordFallsBackToTheBuiltInList) {
    std::string eight;
    // Builds the entries L0 to L7 with matching indexes, putting a comma before each one but the
    // first.
    for (int i = 0; i < 8; ++i)
        eight += std::string(i ? "," : "") + R"({"indexKey":)" + std::to_string(i) +
                 R"(,"key":"L)" + std::to_string(i) + R"(","icon":"X"})";
    const struct {
        const char* name;
        std::string record;
        // Whether the record should be used as written. It must parse and hold eight entries whose
        // indexes run from 0 to 7 in order; otherwise the whole list is replaced, not just the bad
        // entries.
        bool authored;
    } cases[] = {
        {"eight in order", R"({"languages":[)" + eight + "]}", true},
        {"seven", R"({"languages":[{"indexKey":0,"key":"A"}]})", false},
        {"out of order",
         R"({"languages":[{"indexKey":1,"key":"B"},{"indexKey":0,"key":"A"},)"
         R"({"indexKey":2,"key":"C"},{"indexKey":3,"key":"D"},{"indexKey":4,"key":"E"},)"
         R"({"indexKey":5,"key":"F"},{"indexKey":6,"key":"G"},{"indexKey":7,"key":"H"}]})",
         false},
        {"not json", "{", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(assets_ / "config" / "Languages.json", c.record);
        // Emptied for each case, so a message from the previous record can't satisfy the check
        // below.
        log_->Clear();
        const auto list = Jurn_SelectLanguage::LoadLanguages();
        ASSERT_EQ(list.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(list[static_cast<std::size_t>(i)].indexKey, i);
        // The second entry tells the two lists apart: "L1" comes from the record, "English" from
        // the built-in list.
        EXPECT_EQ(list[1].key, c.authored ? "L1" : "English");
        EXPECT_EQ(log_->Contains("built-in list is used"), !c.authored);
    }
}

} // namespace
} // namespace shell_test
