/*
 * Drives the look and the lock of a row of pick buttons. The row's methods walk `Buttons`, skip
 * empty handles and pass the work to each button, so look and lock change separately: a state call
 * leaves `interactable` alone. A turn goes from initial looks, through any number of selections,
 * to the result looks, and the next reset clears what the result left on.
 */
#include "games/party/rock-paper-scissors-a/rps_button.h"

#include "games/common/sign_parts.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

// ---- one button ----------------------------------------------------------------

void RPS_Button::IconAlpha(float alpha) {
    if (engine::ui::Graphic* g = iconImage.get())
        g->color.a = alpha;
}

void RPS_Button::setInitialState() {
    IconAlpha(alphaActive);
    if (Active)
        Active->SetActive(false);
    if (NoPress)
        NoPress->SetActive(false);
    games::PlayFromStart(Anim.get(), "Empty");
}

void RPS_Button::setSelectState() {
    IconAlpha(1.0f);
    if (Active)
        Active->SetActive(true);
    if (NoPress)
        NoPress->SetActive(false);
    PlayClickSound();
    games::PlayFromStart(Anim.get(), "RPS_Click");
}

void RPS_Button::setUnselectState() {
    IconAlpha(alphaDeacitve);
    if (Active)
        Active->SetActive(false);
}

// Leaves `Active` as it is, just as setUnselectState leaves `NoPress`; setInitialState is what
// clears both overlays before a new turn.
void RPS_Button::SetNonSelectState() {
    IconAlpha(alphaDeacitve);
    if (NoPress)
        NoPress->SetActive(true);
}

void RPS_Button::DisableButton() {
    if (engine::ui::Button* b = button.get())
        b->interactable = false;
}

void RPS_Button::EnableButton() {
    if (engine::ui::Button* b = button.get())
        b->interactable = true;
}

// A button whose component is gone counts as locked, so it can't hold the row open.
bool RPS_Button::isLock() const {
    const engine::ui::Button* b = button.get();
    return !b || !b->interactable;
}

// The hierarchy check keeps a hidden row silent: the bot's row is also put through setSelectState
// when its pick is revealed.
void RPS_Button::PlayClickSound() {
    if (!object().activeInHierarchy())
        return;
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("Pop");
}

// ---- the row -------------------------------------------------------------------

void RPS_ButtonController::ResetButtonListState() {
    for (auto& b : Buttons)
        if (b)
            b->setInitialState();
}

void RPS_ButtonController::DisableButtonListState() {
    for (auto& b : Buttons)
        if (b)
            b->DisableButton();
}

void RPS_ButtonController::EnableButtonListState() {
    for (auto& b : Buttons)
        if (b)
            b->EnableButton();
}

// One open button is enough to open the row; an empty row is locked.
bool RPS_ButtonController::isLock() const {
    for (const auto& b : Buttons)
        if (b && !b->isLock())
            return false;
    return true;
}

// The reset first clears the earlier pick, so a player can change their mind. The other buttons
// return to `alphaActive` here and are dimmed at the reveal.
void RPS_ButtonController::ChangeButtonListStateOnSelection(int res) {
    ResetButtonListState();
    for (auto& b : Buttons)
        if (b && b->type == res)
            b->setSelectState();
}

// A `res` outside 0 to 2, such as 3 for no pick, marks the whole row with `NoPress`. Otherwise the
// picked button replays its click and the others dim.
void RPS_ButtonController::showButtonResultListState(int res) {
    for (auto& b : Buttons) {
        if (!b)
            continue;
        if (res < 0 || res > 2)
            b->SetNonSelectState();
        else if (b->type == res)
            b->setSelectState();
        else
            b->setUnselectState();
    }
}

void RPS_ButtonController::HideButton() {
    object().SetActive(false);
}
