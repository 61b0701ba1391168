/*
 * Start looks the joystick up once; later reads pass through Stick(), which answers zero when
 * there is none, so callers need no check of their own.
 */
#include "games/arcade/shared/spin_war_input.h"

#include "engine/core/object.h"

void SpinWarInput::Start() {
    if (auto* stick = GetComponent<engine::ui::Joystick>())
        FixedJoystick = stick->handleAs<engine::ui::Joystick>();
}

void SpinWarInput::Update() {
    (void)GetValueJoystick();
}

glm::vec3 SpinWarInput::GetValueJoystick() {
    const glm::vec2 s = Stick();
    return {s.x, 0.0f, s.y};
}

glm::vec2 SpinWarInput::Stick() const {
    const engine::ui::Joystick* stick = FixedJoystick.get();
    return stick ? stick->direction() : glm::vec2(0.0f);
}
