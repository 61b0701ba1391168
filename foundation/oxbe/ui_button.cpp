/*
 * Pointer handlers record state and forward to the base button, while Update raises the release
 * and hold events from that state, so a click is announced only once the pointer is up.
 */
#include "foundation/oxbe/ui_button.h"

namespace Oxbe::UI {

void Button::OnPointerDown(const engine::ui::PointerEventData& e) {
    isPointerDown = true;
    onPointerDown.Invoke();
    engine::ui::Button::OnPointerDown(e);
}

void Button::OnPointerUp(const engine::ui::PointerEventData& e) {
    isPointerDown = false;
    engine::ui::Button::OnPointerUp(e);
}

void Button::OnPointerClick(const engine::ui::PointerEventData& e) {
    isClicked = true;
    engine::ui::Button::OnPointerClick(e);
}

void Button::Update() {
    if (isClicked && !isPointerDown) {
        // Cleared before the listeners run, so one click is announced once.
        isClicked = false;
        onPointerUp.Invoke();
    }
    if (isPointerDown)
        onPointerHover.Invoke();
}

} // namespace Oxbe::UI
