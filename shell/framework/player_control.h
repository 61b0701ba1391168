#pragma once
// Human controls of the character games: an on-screen joystick giving a direction,
// or a button whose taps are handed out one at a time.
#include "shell/framework/character_control.h"

#include "engine/core/event.h"
#include "engine/ui/joystick.h"
#include "engine/ui/selectable.h"

class PlayerControlJoystick : public PlayerControlBase {
public:
    engine::Handle<engine::ui::Joystick> joystick;

    // The stick's direction as a glm::vec2 (zero without a stick).
    std::any GetInput() override;
};

class PlayerControlTap : public PlayerControlBase {
public:
    engine::Handle<engine::ui::Button> buttonInput;
    bool inputTouch = false;

    void Start() override;
    void OnDestroy() override;
    // One tap as a bool, then cleared: a tap made before the controls begin is
    // handed out by the first read after they do.
    std::any GetInput() override;

private:
    engine::Handle<engine::ui::Button> listened_;
    engine::Event<>::Key clickKey_{};
};
