#pragma once
// Stick input bases of the arcade games, reading the on-screen joystick on their
// own object.
//
// ZorvInput: the subclass answers GetValueJoystick(), which the base asks once a
// frame (a bot answers the same question). ZorvJoystickInput: reading the stick
// is left to the subclass entirely.
#include "engine/ui/joystick.h"

#include <glm/glm.hpp>

class ZorvInput : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> FixedJoystick;

    // Subclasses that override these call them.
    void Start() override;
    void Update() override;
    virtual glm::vec3 GetValueJoystick() = 0;
};

class ZorvJoystickInput : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> joystick;

    void Start() override;
    virtual glm::vec3 GetValueJoystick() = 0;
};
