#pragma once
// One tank's turret: while its aiming stick is held it turns towards the stick
// and its fire loop sends one shell per tick along the stick.
#include "shell/framework/zorv_input.h"

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class TanksPoolBullets;

class TanksShot : public engine::Component {
public:
    static constexpr float kLoopTick = 0.55f; // the loop never waits longer
    static constexpr float kTurnRate = 40.0f;

    float ShotTime = kLoopTick;
    engine::Handle<ZorvInput> InputJoystick; // the aiming stick (the bot's on the blue bot tank)
    engine::Handle<::TanksPoolBullets> TanksPoolBullets;
    engine::Handle<engine::Object> HeadCannon; // the muzzle
    engine::Handle<engine::Animator> ani;
    bool isTouch = false;

    // Press and release of the aiming stick.
    void PointDown() { isTouch = true; }
    void PointUp() { isTouch = false; }

    void Start() override;
    void Update() override;

private:
    engine::Routine FireLoop();
    void Fire();
};
