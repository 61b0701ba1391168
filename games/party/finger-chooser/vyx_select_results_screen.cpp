/*
 * Fills a dropdown with numbers and passes the chosen index through an event to the controller,
 * which turns it into a value. The two sides share only the order of listResults, so the list must
 * not change after Init.
 */
#include "games/party/finger-chooser/vyx_select_results_screen.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"
#include "engine/ui/dropdown.h"

#include <string>

void VYX_SelectResultsScreen::Init(const std::vector<int>& list) {
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    std::vector<std::string> texts;
    for (int v : list)
        texts.push_back(std::to_string(v));
    dropdown->AddOptions(texts);
    // Entry 0 is set without an event; the controller takes listResults[0] by itself.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

void VYX_SelectResultsScreen::IsInteractable(bool on) {
    if (dropdown)
        dropdown->interactable = on;
}

void VYX_SelectResultsScreen::Start() {
    if (!dropdown)
        return;
    dropdown->onValueChanged.Clear();
    dropdown->onValueChanged.Add(this, &VYX_SelectResultsScreen::OnValueChanged);
}

void VYX_SelectResultsScreen::OnValueChanged(int index) {
    Callback_OnSelectResult.Invoke(index);
}

void VYX_ResultController::OnSelectResult(int index) {
    // With choices 2, 3 and 4, index 2 gives 4; index 3 is logged and leaves the earlier result.
    if (index < 0 || index >= static_cast<int>(listResults.size())) {
        engine::Log::Warning("FingerChooser: no result choice at index " + std::to_string(index));
        return;
    }
    result = listResults[static_cast<size_t>(index)];
}

void VYX_ResultController::Start() {
    if (selectResultsScreen) {
        selectResultsScreen->Init(listResults);
        selectResult_ = selectResultsScreen->Callback_OnSelectResult.Connect(
            this, &VYX_ResultController::OnSelectResult);
    }
    if (!listResults.empty())
        result = listResults[0];
    Brimo::MatchLink::SetState(GameState::PLAY);
}
