/*
 * Sets the match state to play on waking, then connects two buttons, one to open the tutorial
 * panel and one to leave the tool; a handle that is empty is skipped.
 */
#include "games/party/spinning-bottle/sb_spin_bottle_controller.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/ui/selectable.h"

// ---- set-up

void SB_SpinBottleController::Awake() {
    Brimo::MatchLink::SetState(GameState::PLAY);
}

void SB_SpinBottleController::Start() {
    if (tutorialButton)
        tutorialButton->onClick.Add(this, &SB_SpinBottleController::ShowTutorial);
    if (backButton)
        backButton->onClick.Add(this, [] { Brimo::MatchLink::LeaveTool(); });
}

// ---- update

void SB_SpinBottleController::ShowTutorial() {
    if (tutorialPanel)
        tutorialPanel->SetActive(true);
}
