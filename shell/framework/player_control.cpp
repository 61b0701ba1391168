/*
 * Packs the stick's glm::vec2 or the button's pending tap into a std::any; several taps between
 * two reads count as one.
 */
#include "shell/framework/player_control.h"

std::any PlayerControlJoystick::GetInput() {
    const engine::ui::Joystick* stick = joystick.get();
    return stick ? stick->direction() : glm::vec2(0.0f);
}

void PlayerControlTap::Start() {
    engine::ui::Button* button = buttonInput.get();
    if (!button)
        return;
    // Kept so that OnDestroy unhooks this button even if buttonInput is changed later.
    listened_ = buttonInput;
    clickKey_ = button->onClick.Add(this, [this] { inputTouch = true; });
}

void PlayerControlTap::OnDestroy() {
    if (engine::ui::Button* button = listened_.get())
        button->onClick.Remove(clickKey_);
}

std::any PlayerControlTap::GetInput() {
    const bool tapped = inputTouch;
    inputTouch = false;
    return tapped;
}
