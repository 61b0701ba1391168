// The label editor in the real template: rows, adding and removing, edits and the
// start check.
#include "spin_wheel_fixture.h"

#include "engine/ui/ui_system.h"

namespace wheel_test {
namespace {

class SpinWheelEditor : public WheelWorld {};

TEST_F(SpinWheelEditor, OpensWithTheAuthoredLabelsAndTheFirstTwoRowsFixed) {
    Open({"Pizza", "Sushi", "Tacos", "Curry"});
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_TRUE(Shown(editor));
    ASSERT_EQ(editor->itemResults.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i)->inputField->text(), Labels({"Pizza", "Sushi", "Tacos", "Curry"})[i]);
        EXPECT_EQ(Row(i)->index, i);
        EXPECT_EQ(Clearable(i), i > 1);
        EXPECT_EQ(Row(i)->inputField->characterLimit, 10);
        EXPECT_FLOAT_EQ(Row(i)->object().transform().localScale().x, 1.0f) << "rows grew in";
    }
    EXPECT_TRUE(editor->canvasGroup->interactable);
}

// Rows use the card's width: one wide column while it holds them all, two after;
// no row crosses another or the card's edge, and each field leaves its clear
// button room.
TEST_F(SpinWheelEditor, RowsFillTheCardAndNeverOverlap) {
    // 10 and 11 stand on either side of the change from one column to two, 20 is the most rows the
    // editor takes, and 2 is the opening count, where no press is made.
    for (int rows : {2, 5, 10, 11, 20}) {
        SCOPED_TRACE(rows);
        Open({"Yes", "No"});
        while (static_cast<int>(editor->itemResults.size()) < rows) {
            const size_t before = editor->itemResults.size();
            Tap(editor->addResultButton.get());
            CloseAds();
            // A press that adds no row ends the test here; without this the loop would never
            // finish.
            ASSERT_GT(editor->itemResults.size(), before);
        }
        // The rectangles are read straight away, so the layout is first brought up to date with
        // the rows just added.
        engine::ui::UiSystem::Current()->UpdateLayout();
        const auto card = engine::ui::RectOf(editor->bg->object()).screenRect();
        std::vector<engine::ui::Rect> placed;
        for (int i = 0; i < rows; ++i) {
            SCOPED_TRACE(i);
            const auto r = engine::ui::RectOf(Row(i)->object()).screenRect();
            EXPECT_GE(r.x, card.x);
            EXPECT_LE(r.x + r.w, card.x + card.w + 0.5f);
            // One column spans most of the card; two columns each under half.
            if (rows <= 10)
                EXPECT_GT(r.w, card.w * 0.85f);
            else
                EXPECT_LT(r.w, card.w * 0.5f);
            // Two rectangles overlap only if they cross on both axes. The 0.5 slack lets
            // neighbours touch: a row ending at 500 and another starting at 499.6 pass, since
            // 499.6 is not below 499.5.
            for (const auto& o : placed)
                EXPECT_FALSE(r.x < o.x + o.w - 0.5f && o.x < r.x + r.w - 0.5f &&
                             r.y < o.y + o.h - 0.5f && o.y < r.y + r.h - 0.5f);
            placed.push_back(r);
            const auto field = engine::ui::RectOf(Row(i)->inputField->object()).screenRect();
            if (Clearable(i)) {
                const auto clear = engine::ui::RectOf(Row(i)->btnClear->object()).screenRect();
                EXPECT_LE(field.x + field.w, clear.x + 0.5f);
                EXPECT_LE(clear.x + clear.w, r.x + r.w + 0.5f);
            } else {
                EXPECT_NEAR(field.w, r.w, 0.5f);
            }
        }
        world().Destroy(game);
        Run(0.1f);
    }
}

// Two rows are there at the start, so 18 of the 20 presses add one and the last two meet the
// limit.
TEST_F(SpinWheelEditor, AddingRowsAsksForInterstitialsAtEveryFourthRowUpToTwenty) {
    Open({"Yes", "No"});
    std::vector<int> askedAt;
    for (int press = 0; press < 20; ++press) {
        const size_t before = ads.Interstitials().size();
        Tap(editor->addResultButton.get());
        if (ads.Interstitials().size() > before) {
            // Read after the press, so the new row is counted: the second press goes from 3 rows
            // to 4 and gives the first entry.
            askedAt.push_back(static_cast<int>(editor->itemResults.size()));
            EXPECT_EQ(ads.Interstitials().back(), "SpinWheel");
            CloseAds();
        }
    }
    EXPECT_EQ(askedAt, (std::vector<int>{4, 8, 12, 16, 20}));
    EXPECT_EQ(editor->itemResults.size(), 20u) << "the presses past 20 do nothing";
    EXPECT_EQ(controller->spinResults.size(), 20u);
    EXPECT_EQ(controller->spinResults.back().index, 19);
    EXPECT_TRUE(Clearable(19));
}

// With Cat gone, Dan moves from position 3 to 2 and Eve from 4 to 3. Had Eve's row kept index 4,
// the edit below would fall outside the four stored labels.
TEST_F(SpinWheelEditor, RemovingAMiddleRowRenumbersSoALaterEditLandsOnItsNewPosition) {
    Open({"Ann", "Ben", "Cat", "Dan", "Eve"});
    Tap(Row(2)->btnClear.get());
    EXPECT_EQ(Stored(), (Labels{"Ann", "Ben", "Dan", "Eve"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Row(i)->index, i);
        EXPECT_EQ(controller->spinResults[static_cast<size_t>(i)].index, i);
    }
    Type(3, "Zed");
    EXPECT_EQ(Stored(), (Labels{"Ann", "Ben", "Dan", "Zed"}));
    EXPECT_EQ(Row(3)->inputField->text(), "Zed");
}

TEST_F(SpinWheelEditor, AnEditTooShortIsUndoneAndALongOneCutToTenUnits) {
    // Four bytes in UTF-8 but two units of length. After the nine letters of Hippopota it would
    // reach 11, so the cut drops it whole rather than keep half a character.
    const std::string smile = "\xF0\x9F\x98\x80";
    struct Case {
        std::string typed;
        std::string stored;
    };
    for (const Case& c :
         {Case{"a", "Dog"}, Case{"", "Dog"}, Case{"ok", "ok"}, Case{"Elephantine ox", "Elephantin"},
          Case{"Hippopota" + smile, "Hippopota"}}) {
        SCOPED_TRACE(c.typed);
        Open({"Cat", "Dog"});
        // A scripted edit can bring any text; the field's own limit is not relied on.
        Row(1)->inputField->onEndEdit.Invoke(c.typed);
        // List and field are checked apart: an undone edit must also put the old text back on
        // screen, or the player would see a label the list does not hold.
        EXPECT_EQ(Stored()[1], c.stored);
        EXPECT_EQ(Row(1)->inputField->text(), c.stored);
        world().DestroyImmediate(game);
    }
}

TEST_F(SpinWheelEditor, AnEmptyNewRowBlocksTheStartUntilItIsFilled) {
    Open({"Cat", "Dog"});
    Tap(editor->addResultButton.get());
    log().Clear();
    Tap(editor->startSpinButton.get());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Invalid result"));
    EXPECT_TRUE(Shown(editor->notiName.get()));
    Run(2.5f);
    Tap(editor->startSpinButton.get()); // shown again: the 3 s start over
    Run(2.5f);
    EXPECT_TRUE(Shown(editor->notiName.get()));
    // Now 3.1 s after the second press, past the notice's 3 s. The check before this came 5 s
    // after the first press but only 2.5 s after the second.
    Run(0.6f);
    EXPECT_FALSE(Shown(editor->notiName.get()));
    EXPECT_TRUE(Shown(editor));

    Type(2, "Owl");
    Tap(editor->startSpinButton.get());
    EXPECT_TRUE(RunUntil([&] { return !Shown(editor); }, 3.0f)) << "the editor slides out";
    EXPECT_EQ(controller->setupSpinWheel->segments().size(), 3u);
}

// Two labels leave 0 and 1 as the valid indices; 5 is past the end and -1 before the start, and
// both calls must leave the list untouched.
TEST_F(SpinWheelEditor, OutOfRangeChangesOnlyWarn) {
    Open({"Cat", "Dog"});
    log().Clear();
    controller->RemoveResult("x", 5);
    controller->EditReSult("Owl", -1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Index 5 is out of range for spinResults. List count: 2"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Invalid index: -1"));
    EXPECT_EQ(Stored(), (Labels{"Cat", "Dog"}));
}

// An authored list may be empty; the start check passes it, but no wheel is built
// from nothing.
TEST_F(SpinWheelEditor, AnEmptyListNeverReachesTheWheel) {
    Open({});
    EXPECT_TRUE(editor->itemResults.empty());
    log().Clear();
    Tap(editor->startSpinButton.get());
    // An accepted start hides the editor within 3 s, so an editor still shown after this wait
    // means the start was stopped.
    Run(3.0f);
    EXPECT_TRUE(Shown(editor));
    EXPECT_TRUE(Shown(editor->notiName.get()));
    EXPECT_TRUE(controller->setupSpinWheel->segments().empty());
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace wheel_test
