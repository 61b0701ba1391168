#pragma once
// The bot's aiming stick for the blue turret: always the way from the blue tank
// to the red one, held for good 2 s after it is shown.
#include "shell/framework/zorv_input.h"

class TanksShot;

class TankComShot : public ZorvInput {
public:
    static constexpr float kStartDelay = 2.0f;

    engine::Handle<engine::Object> Target; // the red tank
    engine::Handle<engine::Object> Com;    // the blue tank
    engine::Handle<::TanksShot> TanksShot; // the blue turret
    int botStage = 0;
    glm::vec2 direction{0.0f};

    // The level and the turret's ShotTime 3 - level.
    void SetBot(int level);

    void Start() override;
    void OnEnable() override;
    // Red minus blue, not normalised.
    glm::vec3 GetValueJoystick() override;

private:
    engine::Routine HoldLater();
};
