/*
 * Turns a press on a row into a highlighted item and a choice on the row's hand, and later shows
 * the result on the same items. Start binds the presses and puts the row at rest; Press goes
 * through ChangeButtonState and then to the hand. The duel's controller calls ShowResult at the
 * reveal and ResetState when it resets a turn. An item's index is also the choice, so buttons and
 * items must keep the same order.
 */
#include "games/party/rock-paper-scissors-b/rock_button.h"

#include "games/party/rock-paper-scissors-b/count_down.h"
#include "games/party/rock-paper-scissors-b/hand_controller.h"

#include "games/common/sign_parts.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

// ---- one item ------------------------------------------------------------------

void RockButtonITem::Select() {
    // White at full alpha also undoes an earlier dimming, which ShowResult relies on.
    if (engine::ui::Graphic* g = icon.get())
        g->color = glm::vec4(1.0f);
    if (active)
        active->SetActive(true);
    games::PlayFromStart(Anim.get(), "RPS_Button");
}

void RockButtonITem::TurnOff() {
    ChangeAlphaColor(kOffAlpha);
    if (noPress)
        noPress->SetActive(true);
}

void RockButtonITem::ResetState() {
    ChangeAlphaColor(1.0f);
    if (active)
        active->SetActive(false);
    if (noPress)
        noPress->SetActive(false);
    games::PlayFromStart(Anim.get(), "Empty");
}

void RockButtonITem::ChangeAlphaColor(float alpha) {
    if (engine::ui::Graphic* g = icon.get())
        g->color.a = alpha;
}

void RockButtonITem::ShowShapes(bool on) {
    for (auto* s : {shape.get(), shape1.get()})
        if (s)
            s->SetActive(on);
}

// ---- the row -------------------------------------------------------------------

void RockButtonController::Start() {
    AddListener();
    ResetState();
}

// Bound once: a row that bound its presses again every frame piled up handlers.
void RockButtonController::AddListener() {
    presses_.clear();
    // An empty button handle is skipped without shifting the others, so the button at 2 still
    // reports choice 2.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (engine::ui::Button* b = buttons[static_cast<std::size_t>(i)].get())
            presses_.push_back(b->onClick.Connect([this, i] { Press(i); }));
}

void RockButtonController::Press(int index) {
    // Returns before the highlight too, so the row never marks a choice that the hand would
    // ignore.
    if (CountDown::Locked())
        return;
    ChangeButtonState(index);
    if (HandController* h = hand.get())
        h->SetResult(index);
}

void RockButtonController::ChangeButtonState(int index) {
    for (auto& item : items)
        if (item)
            item->ResetState();
    // An index outside the row, such as -1, has cleared the items by now and highlights none.
    if (index >= 0 && index < static_cast<int>(items.size()))
        if (RockButtonITem* item = items[static_cast<std::size_t>(index)].get())
            item->Select();
}

void RockButtonController::ShowResult(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    // Dims the whole row first and then brings the chosen item back; the other order would leave
    // it at 0.4 alpha.
    for (auto& item : items)
        if (item) {
            item->ChangeAlphaColor(RockButtonITem::kOffAlpha);
            item->ShowShapes(false);
        }
    if (RockButtonITem* chosen = items[static_cast<std::size_t>(index)].get()) {
        chosen->Select();
        chosen->ShowShapes(true);
    }
}

void RockButtonController::ResetState() {
    for (auto& item : items)
        if (item) {
            item->ResetState();
            item->ShowShapes(false);
        }
    if (!items.empty() && items.front())
        items.front()->ShowShapes(true);
}
