// The label editor in the real template: rows, adding and removing, edits and the
// start check.
#include "spin_wheel_fixture.h"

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

TEST_F(SpinWheelEditor, AddingRowsAsksForInterstitialsAtEveryFourthRowUpToTwenty) {
    Open({"Yes", "No"});
    std::vector<int> askedAt;
    for (int press = 0; press < 20; ++press) {
        const size_t before = ads.Interstitials().size();
        Tap(editor->addResultButton.get());
        if (ads.Interstitials().size() > before) {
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
    Run(0.6f);
    EXPECT_FALSE(Shown(editor->notiName.get()));
    EXPECT_TRUE(Shown(editor));

    Type(2, "Owl");
    Tap(editor->startSpinButton.get());
    EXPECT_TRUE(RunUntil([&] { return !Shown(editor); }, 3.0f)) << "the editor slides out";
    EXPECT_EQ(controller->setupSpinWheel->segments().size(), 3u);
}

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
    Run(3.0f);
    EXPECT_TRUE(Shown(editor));
    EXPECT_TRUE(Shown(editor->notiName.get()));
    EXPECT_TRUE(controller->setupSpinWheel->segments().empty());
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace wheel_test
