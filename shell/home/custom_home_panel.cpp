/*
 * Switches between a start area with two section buttons and a main area with their content. The
 * first spin-wheel visit goes through the language page and the tutorial screens, tracked by
 * currentTutorialIndex, and EndTutorials then sets isLanguageSelected so that later visits open
 * the grid directly. Game starts are passed on to HomePanel. Handles are tested before use, so a
 * layout may leave parts out.
 */
#include "shell/home/custom_home_panel.h"

#include "shell/brimo_manager.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/selectable.h"
#include "services/analytics/quov_firebase_log.h"

namespace Brimo {
namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* obj = o.get())
        obj->SetActive(shown);
}

} // namespace

void Jurn_CustomHomePanel::OnDisable() {
    RemoveListeners();
}

void Jurn_CustomHomePanel::AddListeners() {
    auto add = [this](const engine::Handle<engine::ui::Button>& b,
                      void (Jurn_CustomHomePanel::*fn)()) {
        if (engine::ui::Button* button = b.get())
            button->onClick.Add(this, fn);
    };
    add(spinWheelButton, &Jurn_CustomHomePanel::OnSpinWheelButtonClick);
    add(twoPlayerButton, &Jurn_CustomHomePanel::OnTwoPlayerButtonClick);
    add(backButton, &Jurn_CustomHomePanel::OnBackButtonClick);
    // The three tutorial buttons share one handler: the index decides which screen comes next, not
    // the button pressed.
    for (const auto* b : {&tutorialButton, &tutorialButton_1, &tutorialButton_2})
        add(*b, &Jurn_CustomHomePanel::OnTutorialButtonClick);
}

void Jurn_CustomHomePanel::RemoveListeners() {
    for (const auto* b : {&spinWheelButton, &twoPlayerButton, &backButton, &tutorialButton,
                          &tutorialButton_1, &tutorialButton_2})
        if (engine::ui::Button* button = b->get())
            button->onClick.RemoveAll(this);
}

void Jurn_CustomHomePanel::ResetUI() {
    // isLanguageSelected is left alone, so a reset does not bring the language page back once the
    // tutorials are finished.
    currentTutorialIndex = TutorialNotStarted;
    SetInitialContentVisibility();
}

void Jurn_CustomHomePanel::SetLanguagePageShown(bool shown) {
    SetShown(selectLanguagePage, shown);
}

void Jurn_CustomHomePanel::SetGridShown(bool shown) {
    // The handle refers to the GridView component, so its owning object is what gets switched.
    if (engine::ui::GridView* grid = gridView.get())
        grid->object().SetActive(shown);
}

void Jurn_CustomHomePanel::SetItemsShown(bool shown) {
    for (const auto& item : items)
        SetShown(item, shown);
}

void Jurn_CustomHomePanel::SetInitialContentVisibility() {
    SetShown(buttonContent, true);
    SetShown(mainContent, false);
    if (engine::ui::Button* back = backButton.get())
        back->object().SetActive(true);
    SetShown(topPanel, false);
    SetShown(bottomPanel, false);
    SetLanguagePageShown(true);
    SetGridShown(false);
    SetItemsShown(false);
}

void Jurn_CustomHomePanel::OnSpinWheelButtonClick() {
    SetContentSpinWheel(true);
}

void Jurn_CustomHomePanel::OnTwoPlayerButtonClick() {
    SetContentSpinWheel(false);
}

// Both sections pass through here. Only a spin-wheel visit before the tutorials are done takes the
// language branch; otherwise the grid and items are switched on, and for two players they stay out
// of sight because their parent spinWheelContent is hidden.
void Jurn_CustomHomePanel::SetContentSpinWheel(bool showSpinWheel) {
    SetShown(twoPlayerContent, !showSpinWheel);
    SetLanguagePageShown(true);
    SetGridShown(false);
    if (showSpinWheel && !isLanguageSelected) {
        InitLanguageSelection();
    } else {
        SetLanguagePageShown(false);
        SetGridShown(true);
        if (engine::ui::Button* back = backButton.get())
            back->object().SetActive(true);
        SetItemsShown(true);
    }
    // These steps leave the language page and the grid alone, because InitLanguageSelection may
    // already have run the whole sequence to its end by now.
    SetShown(spinWheelContent, showSpinWheel);
    SetShown(buttonContent, false);
    SetShown(mainContent, true);
    SetShown(topPanel, true);
    SetShown(bottomPanel, true);
    SetShown(hand, false);
}

void Jurn_CustomHomePanel::InitLanguageSelection() {
    if (selectLanguage.open)
        selectLanguage.open();
    else
        engine::Log::Warning("Jurn_CustomHomePanel: no language page to open");
    HideAllTutorials();
    // The confirmation can arrive after the panel is destroyed, so the callback holds a handle and
    // gives up when it is empty.
    auto self = handleAs<Jurn_CustomHomePanel>();
    auto confirmed = [self] {
        Jurn_CustomHomePanel* panel = self.get();
        if (!panel)
            return;
        panel->SetLanguagePageShown(false);
        // Starting again from -1 makes a repeated confirmation begin at the first screen.
        panel->currentTutorialIndex = TutorialNotStarted;
        panel->ShowNextTutorial();
    };
    if (selectLanguage.onDone)
        selectLanguage.onDone(confirmed);
    else
        confirmed(); // nothing to confirm: straight on to the tutorial screens
}

void Jurn_CustomHomePanel::OnTutorialButtonClick() {
    ShowNextTutorial();
}

// Hides the current screen, steps on and shows the next. With three screens the index goes -1, 0,
// 1, 2, and the following call reaches 3, which is out of range and ends the tutorials. With no
// screens the first call ends them at once.
void Jurn_CustomHomePanel::ShowNextTutorial() {
    engine::Log::Info("ButtonTutorial " + std::to_string(currentTutorialIndex));
    const int count = static_cast<int>(tutorialScreens.size());
    if (currentTutorialIndex >= 0 && currentTutorialIndex < count)
        SetShown(tutorialScreens[static_cast<size_t>(currentTutorialIndex)], false);
    ++currentTutorialIndex;
    if (currentTutorialIndex >= 0 && currentTutorialIndex < count)
        SetShown(tutorialScreens[static_cast<size_t>(currentTutorialIndex)], true);
    else
        EndTutorials();
}

void Jurn_CustomHomePanel::EndTutorials() {
    HideAllTutorials();
    currentTutorialIndex = TutorialNotStarted;
    // Set only here, so leaving by the back button halfway makes the next spin-wheel visit start
    // over from the language page.
    isLanguageSelected = true;
    if (engine::ui::Button* back = backButton.get())
        back->object().SetActive(true);
    SetGridShown(true);
    SetLanguagePageShown(false);
    SetItemsShown(true);
}

void Jurn_CustomHomePanel::HideAllTutorials() {
    for (const auto& screen : tutorialScreens)
        SetShown(screen, false);
}

void Jurn_CustomHomePanel::OnBackButtonClick() {
    SetInitialContentVisibility();
    // Needed because SetInitialContentVisibility does not touch the tutorial screens.
    HideAllTutorials();
    currentTutorialIndex = TutorialNotStarted;
}

void Jurn_CustomHomePanel::BidingSpinWheel() {
    SetShown(buttonContent, false);
    SetShown(spinWheelContent, true);
    engine::Log::Info("Jurn_CustomHomePanel: spin wheel content shown");
}

void Jurn_CustomHomePanel::InitGridView() {
    engine::ui::GridView* grid = gridView.get();
    if (!grid)
        return;
    auto self = handleAs<Jurn_CustomHomePanel>();
    // The binder stays with the grid, so it checks that the panel still exists and that the index
    // fits the list as it is now, which may have become shorter.
    grid->bindCell = [self](engine::Object& cell, int index) {
        Jurn_CustomHomePanel* panel = self.get();
        auto* item = cell.GetComponent<ModeItem>();
        if (!panel || !item || index < 0 || index >= static_cast<int>(panel->spinWheelItems.size()))
            return;
        item->ConfigureCell(panel->spinWheelItems[static_cast<size_t>(index)], index);
    };
    // The count is taken once; call InitGridView again after changing spinWheelItems. The binder
    // is set first so that the refresh can use it.
    grid->SetItemCount(static_cast<int>(spinWheelItems.size()));
    grid->Refresh();
}

// The card tap of this layout is the home grid's: menu click, then premium or not.
void Jurn_CustomHomePanel::OnGridViewItemClick(engine::Object* /*item*/,
                                               const ModeItemInfo& modeItem) {
    HomePanel::OnClickItemListener(modeItem.key);
}

void Jurn_CustomHomePanel::HandlePremiumOrRewardedMode(const ModeGameSheet::Ptr& mode) {
    // A null mode takes the second branch and is passed on as null.
    if (mode && mode->PremiumMode)
        ShowPremiumPopup(mode);
    else
        OnModeItemClick(mode);
}

void Jurn_CustomHomePanel::ShowPremiumPopup(const ModeGameSheet::Ptr& mode) {
    HomePanel::ShowPremiumPopup(mode);
}

void Jurn_CustomHomePanel::OnModeItemClick(const ModeGameSheet::Ptr& selectedMode) {
    HomePanel::OnClick_ModeItem_Btn(selectedMode);
}

} // namespace Brimo
