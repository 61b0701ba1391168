// The alternative home layout: its states, the language step and the tutorial
// screens in front of the spin-wheel grid, and its card taps.
#include "panels_fixture.h"

#include "shell/home/custom_home_panel.h"

namespace shell_test {
namespace {

// The layout is built from its template on top of the running shell, with the language page
// replaced by two hooks: one counts openings, the other keeps the callback that the panel wants
// called on confirmation. A test plays the player's part by tapping buttons or calling handlers,
// and by calling that stored callback. The expected path is buttons, language, tutorial screens,
// then grid, and the language step counts as done only when the last screen is passed.
class CustomHome : public PanelsWorld {
protected:
    // The order matters: the base set-up provides the world to instantiate into, the items are
    // added before the grid is initialised from them, and the hooks are in place before the
    // listeners are connected.
    void SetUp() override {
        PanelsWorld::SetUp();
        engine::Object* root = world().Instantiate(Brimo::kCustomHomePanelTemplate);
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<Brimo::Jurn_CustomHomePanel>();
        ASSERT_NE(panel, nullptr);
        panel->selectLanguage = {[this] { ++languageOpened; },
                                 [this](std::function<void()> f) { confirm = std::move(f); }};
        for (int id : {87, 88, 89})
            panel->spinWheelItems.push_back(Brimo::ModeItemInfo::FromEntry(ModeGameSheet::Get(id)));
        panel->InitGridView();
        panel->AddListeners();
        Run(0.1f);
    }
    bool GridShown() const { return Shown(panel->gridView.get()); }
    bool LanguageShown() const { return Shown(panel->selectLanguagePage.get()); }
    // Returns the lowest visible index, or -1 when no screen shows. A result of 2 therefore also
    // proves that screens 0 and 1 are hidden, while 0 says nothing about the later ones.
    int ScreenShown() const {
        for (size_t i = 0; i < panel->tutorialScreens.size(); ++i)
            if (Shown(panel->tutorialScreens[i].get()))
                return static_cast<int>(i);
        return -1;
    }

    Brimo::Jurn_CustomHomePanel* panel = nullptr;
    int languageOpened = 0;
    std::function<void()> confirm;
};

TEST_F(CustomHome, FirstSpinWheelVisitGoesThroughLanguageAndEveryTutorialScreen) {
    EXPECT_TRUE(Shown(panel->buttonContent.get()));
    EXPECT_FALSE(Shown(panel->mainContent.get()));
    Tap(panel->spinWheelButton.get());
    EXPECT_EQ(languageOpened, 1);
    EXPECT_TRUE(LanguageShown());
    EXPECT_FALSE(GridShown());
    EXPECT_TRUE(Shown(panel->spinWheelContent.get()));
    EXPECT_FALSE(Shown(panel->buttonContent.get()));
    EXPECT_FALSE(Shown(panel->hand.get()));
    // Calling an empty function object would throw, so the test stops here if the panel never
    // handed over its callback.
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_FALSE(LanguageShown());
    for (int screen = 0; screen < 3; ++screen) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(ScreenShown(), screen);
        EXPECT_EQ(panel->currentTutorialIndex, screen);
        EXPECT_FALSE(GridShown());
        // The buttons are listed in screen order. Tapping the first leads from screen 0 to 1, the
        // second from 1 to 2, and the third ends the tutorial and uncovers the grid.
        Tap(std::vector{panel->tutorialButton.get(), panel->tutorialButton_1.get(),
                        panel->tutorialButton_2.get()}[static_cast<size_t>(screen)]);
    }
    EXPECT_EQ(ScreenShown(), -1);
    EXPECT_TRUE(GridShown());
    EXPECT_TRUE(panel->isLanguageSelected);
    EXPECT_EQ(panel->currentTutorialIndex, Brimo::Jurn_CustomHomePanel::TutorialNotStarted);

    // Back, then the spin wheel again: straight to the grid.
    Tap(panel->backButton.get());
    EXPECT_TRUE(Shown(panel->buttonContent.get()));
    Tap(panel->spinWheelButton.get());
    // The count stays at 1 because the finished language step is remembered across the back
    // button.
    EXPECT_EQ(languageOpened, 1);
    EXPECT_TRUE(GridShown());
    EXPECT_FALSE(LanguageShown());
}

TEST_F(CustomHome, EdgeCasesOfTheLanguageAndTutorialSteps) {
    // Two-player visits never show the language page.
    panel->OnTwoPlayerButtonClick();
    EXPECT_FALSE(LanguageShown());
    EXPECT_TRUE(Shown(panel->twoPlayerContent.get()));
    EXPECT_FALSE(Shown(panel->spinWheelContent.get()));
    EXPECT_EQ(languageOpened, 0);

    // Back during the tutorial screens hides them; the language step is not done.
    panel->OnBackButtonClick();
    // The step back before this returned the panel to its buttons, so this visit starts the
    // language step from the beginning.
    panel->OnSpinWheelButtonClick();
    confirm();
    EXPECT_EQ(ScreenShown(), 0);
    panel->OnBackButtonClick();
    EXPECT_EQ(ScreenShown(), -1);
    EXPECT_EQ(panel->currentTutorialIndex, Brimo::Jurn_CustomHomePanel::TutorialNotStarted);
    panel->OnSpinWheelButtonClick();
    // Confirming the language was not enough: leaving at screen 0 kept the step open, so the page
    // is opened a second time.
    EXPECT_EQ(languageOpened, 2);
    EXPECT_TRUE(LanguageShown());

    // With no tutorial screens, a confirmation ends them at once.
    panel->tutorialScreens.clear();
    // The stored callback now meets an empty screen list and must go straight to the end instead
    // of showing index 0.
    confirm();
    EXPECT_TRUE(GridShown());
    EXPECT_TRUE(panel->isLanguageSelected);
}

TEST_F(CustomHome, GridCardsStartTheirToolAsTheHomeGridDoes) {
    // Marks the language step as done so that the click leads directly to the grid.
    panel->isLanguageSelected = true;
    panel->OnSpinWheelButtonClick();
    Run(0.1f);
    Brimo::ModeItem* card = nullptr;
    for (auto* item : panel->object().GetComponentsInChildren<Brimo::ModeItem>())
        if (item->_contactInfo.idPrefab == 88)
            card = item;
    ASSERT_NE(card, nullptr);
    Tap(card);
    ASSERT_TRUE(manager->currentMode);
    EXPECT_EQ(manager->currentMode->idPrefab, 88);
    // Tools have no opponent to choose, so the tap itself settles on one player and starts
    // loading.
    EXPECT_FALSE(manager->PvsP);
    EXPECT_TRUE(Shown(loadingBar));
    // An entry with a bot opens the rival panel instead.
    Brimo::Jurn_CustomHomePanel::HandlePremiumOrRewardedMode(ModeGameSheet::Get(1));
    // The handler was called directly because this grid was filled with tools alone and has no
    // card for game 1.
    EXPECT_EQ(manager->currentMode->idPrefab, 1);
    EXPECT_TRUE(Shown(rival));
}

} // namespace
} // namespace shell_test
