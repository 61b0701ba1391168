#pragma once
// What pushes a ship: a human stick, or the bot, which pushes the blue ship at the
// star, harder the farther the star is.
#include "shell/framework/zorv_com.h"
#include "shell/framework/zorv_input.h"

class SCSpaceShip;
class SCStar;

class SCInput : public ZorvJoystickInput {
public:
    static constexpr float kDeadZone = 0.05f;

    engine::Handle<SCSpaceShip> SpaceShip;
    bool Trigger = false; // set: the stick is let go and reads zero

    void SetTrigger(bool value) { Trigger = value; }
    glm::vec3 GetValueJoystick() override;
    void FixedUpdate() override;
};

class SCCom : public ZorvCom {
public:
    engine::Handle<SCSpaceShip> SpaceShip;
    engine::Handle<SCStar> Star;
    bool IsStart = false;

    void SetStart() override;
    // The blue ship's push becomes (level + 1) thirtieths of its authored speed.
    void SetBot(int level) override;
    void Go();

    void FixedUpdate() override;
};
