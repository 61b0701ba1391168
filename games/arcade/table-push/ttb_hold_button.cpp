/*
 * Keeps the ids of the fingers on the button and fires an event only when that list gains its
 * first id or loses its last.
 */
#include "games/arcade/table-push/ttb_hold_button.h"

#include <algorithm>

void TTBHoldButton::OnPointerDown(const engine::ui::PointerEventData& e) {
    if (std::find(fingers_.begin(), fingers_.end(), e.pointerId) != fingers_.end())
        return;
    fingers_.push_back(e.pointerId);
    if (fingers_.size() == 1)
        onDown.Invoke();
}

void TTBHoldButton::OnPointerUp(const engine::ui::PointerEventData& e) {
    auto it = std::find(fingers_.begin(), fingers_.end(), e.pointerId);
    if (it == fingers_.end())
        return;
    fingers_.erase(it);
    if (fingers_.empty())
        onUp.Invoke();
}

void TTBHoldButton::OnDisable() {
    if (fingers_.empty())
        return;
    // Emptied before the event, so a handler that asks isHeld() already gets false.
    fingers_.clear();
    onUp.Invoke();
}
