#pragma once
// One cannon of beach ball. While the controls run it sweeps clockwise without
// stopping; a shot asked for while it points within fireAngle of its starting
// direction and its bullet is back fires the bullet, then the window stays shut
// for a second. baseColor shows while a shot is possible.
#include "games/ball/beach-ball/beach_ball_bullet.h"

#include "shell/framework/character_base.h"

#include "engine/core/event.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>

class BeachBallCharacter : public CharacterBase {
public:
    static constexpr float kWindowReset = 1.0f; // seconds the window stays shut
    static constexpr float kPowerShot = 2.0f;   // speed factor of an awarded shot
    static constexpr float kLeastTimeScale = 0.15f;

    engine::Handle<BeachBallBullet> bullet;
    engine::Handle<engine::Object> bulletSpawn; // fires along its up axis
    float fireAngle = 35.0f;
    float originalAngle = 35.0f;
    engine::Handle<engine::Object> baseColor;
    float rotateSpeed = 140.0f;
    engine::Handle<engine::Object> RotateElement;
    engine::Event<> OnFireBullet;
    bool isBot = false;
    glm::vec3 OriginalUp{0.0f, 1.0f, 0.0f};
    bool EnableControl = true;

    // The input is a bool: a shot is asked for.
    void OnInput(const std::any& input) override;
    // Degrees between the starting direction and where the cannon points now.
    float AngleFromStart() const;
    glm::vec3 Up() const;
    void SetUp(glm::vec3 up);

protected:
    void Awake() override;

private:
    engine::Routine ResetWindow();
    engine::RoutineId windowReset_{};
    bool resetting_ = false;
};
