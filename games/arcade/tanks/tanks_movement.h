#pragma once
// One tank's hull: while its drive stick is held it turns the hull towards the
// stick and pushes the body along it every physics step; a shell entering it
// costs this side one life.
#include "shell/framework/zorv_input.h"

#include "engine/core/component.h"
#include "engine/physics2d/rigidbody2d.h"

class TanksMovement : public engine::Component {
public:
    static constexpr float kDrivePush = 7.0f; // impulse per physics step, times the stick
    static constexpr float kTurnRate = 40.0f; // easing of the hull towards the stick
    static constexpr int kDamageHit = 4;      // the hit that plays the damage effect
    static constexpr const char* kShellTag = "Proiettile";

    bool IsRedPlayer = false;
    engine::Handle<ZorvInput> InputJoystick; // the drive stick (the bot's on the blue bot tank)
    engine::Handle<engine::Object> Effect;   // damage effect
    engine::Handle<engine::Object> Base;     // the part turned towards the drive direction
    engine::Handle<engine::Rigidbody2D> rb;
    bool isTouch = false;
    int count = 0; // hits taken

    // Press and release of the drive stick (also the bot's press).
    void PointDown();
    void PointUp();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static void MuteEngine(bool mute);
};
