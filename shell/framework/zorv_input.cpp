/*
 * Each Start takes the joystick from its own object, leaving the handle empty if there is none.
 */
#include "shell/framework/zorv_input.h"

#include "engine/core/object.h"

namespace {
engine::Handle<engine::ui::Joystick> StickOn(const engine::Component& c) {
    auto* stick = c.GetComponent<engine::ui::Joystick>();
    return stick ? stick->handleAs<engine::ui::Joystick>() : engine::Handle<engine::ui::Joystick>{};
}
} // namespace

void ZorvInput::Start() {
    FixedJoystick = StickOn(*this);
}

// The value is dropped; the call just runs the subclass once a frame.
void ZorvInput::Update() {
    (void)GetValueJoystick();
}

void ZorvJoystickInput::Start() {
    joystick = StickOn(*this);
}
