/*
 * Wires three buttons to two handlers: exit and confirm-yes both leave the tool at once, while
 * confirm-no closes the panel and puts time and the touch panel back to what the pause state calls
 * for. Leaving first sets the time scale to 1 and ends a running pause.
 */
#include "games/party/finger-chooser/ui_home.h"

#include "shell/framework/match_link.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"

void UIHome::Awake() {
    if (ExitConfirmPanel)
        ExitConfirmPanel->SetActive(false);
    if (ExitButton) {
        ExitButton->onClick.Clear();
        ExitButton->onClick.Add(this, &UIHome::ExitButtonOnclick);
    }
    if (ExitConfirmYesBtn) {
        ExitConfirmYesBtn->onClick.Clear();
        ExitConfirmYesBtn->onClick.Add(this, &UIHome::ExitButtonOnclick);
    }
    if (ExitConfirmNoBtn) {
        ExitConfirmNoBtn->onClick.Clear();
        ExitConfirmNoBtn->onClick.Add(this, &UIHome::ExitConfirmNoBtnOnclick);
    }
}

void UIHome::ExitButtonOnclick() {
    engine::Time::setTimeScale(1.0f);
    if (auto* pause = Brimo::PauseButtonInGame::Instance(); pause && pause->IsPausing())
        pause->PauseOnClick();
    if (ExitConfirmPanel)
        ExitConfirmPanel->SetActive(false);
    Brimo::MatchLink::LeaveTool();
}

void UIHome::ExitConfirmNoBtnOnclick() {
    const auto* pause = Brimo::PauseButtonInGame::Instance();
    const bool pausing = pause && pause->IsPausing();
    // A pause may still hold when the panel closes, so time goes back to 0 then; a flat 1 would
    // run the game behind it.
    engine::Time::setTimeScale(pausing ? 0.0f : 1.0f);
    if (auto* panel = Brimo::PauseTouchPanel::Instance())
        panel->SetActivePauseTouchPanel(pausing);
    if (ExitConfirmPanel)
        ExitConfirmPanel->SetActive(false);
}
