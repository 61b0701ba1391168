#pragma once
// A second, flatter home layout on one panel: a button area with the spin-wheel
// and two-player buttons, and a main area showing the two-player content or the
// spin-wheel grid, with the language page and a few tutorial screens in front of
// the grid on the first spin-wheel visit of the panel's life. Its operations are
// wired to buttons through AddListeners; it starts games as the home grid does.
#include "shell/home/home_pages.h"
#include "shell/panels/home_panel.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine::ui {
class Button;
class GridView;
} // namespace engine::ui

namespace Brimo {

class Jurn_CustomHomePanel : public engine::Component {
public:
    static constexpr int TutorialNotStarted = -1;

    engine::Handle<engine::ui::Button> spinWheelButton, twoPlayerButton, backButton, tutorialButton,
        tutorialButton_1, tutorialButton_2;
    engine::Handle<engine::Object> topPanel, bottomPanel, twoPlayerContent, spinWheelContent,
        buttonContent, mainContent, hand;
    std::vector<engine::Handle<engine::Object>> items, tutorialScreens;
    std::vector<ModeItemInfo> spinWheelItems;
    engine::Handle<engine::ui::GridView> gridView;
    // The language page: its object, its entry point and its confirm callback (the
    // handler replaces the page's earlier ones).
    engine::Handle<engine::Object> selectLanguagePage;
    HomeStepLink selectLanguage;

    bool isLanguageSelected = false;
    int currentTutorialIndex = TutorialNotStarted;

    void AddListeners();
    void RemoveListeners();
    void ResetUI();
    void SetInitialContentVisibility();
    void OnSpinWheelButtonClick();
    void OnTwoPlayerButtonClick();
    void SetContentSpinWheel(bool showSpinWheel);
    void InitLanguageSelection();
    void OnTutorialButtonClick();
    void ShowNextTutorial();
    void EndTutorials();
    void HideAllTutorials();
    void OnBackButtonClick();
    void BidingSpinWheel();
    void InitGridView();

    static void OnGridViewItemClick(engine::Object* item, const ModeItemInfo& modeItem);
    static void HandlePremiumOrRewardedMode(const ModeGameSheet::Ptr& mode);
    static void ShowPremiumPopup(const ModeGameSheet::Ptr& mode);
    static void OnModeItemClick(const ModeGameSheet::Ptr& selectedMode);

protected:
    void OnDisable() override;

private:
    void SetLanguagePageShown(bool shown);
    void SetGridShown(bool shown);
    void SetItemsShown(bool shown);
};

} // namespace Brimo

namespace engine {
class World;
}

namespace Brimo {

// The alternative layout as a template of its own (the hub does not create it).
inline constexpr const char* kCustomHomePanelTemplate = "Prefabs/UI Panel/CustomHomePanel";
void RegisterCustomHomePanel(engine::World& world);

} // namespace Brimo
