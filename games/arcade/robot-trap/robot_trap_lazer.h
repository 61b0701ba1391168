#pragma once
// A laser turret: while working it shakes, hits every robot in its beam at each
// hit, and closes the beam in time to finish with the working time.
#include "games/arcade/robot-trap/robot_trap_base.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider2d.h"

class RobotTrapLazer : public RobotTrapBase {
public:
    engine::Handle<engine::Object> lazerTurret;
    float turretShakeRange = 0.08f;
    engine::Handle<engine::Collider2D> colliderCheckDamage;
    float timeToPlayEndAnimation = 0.0f;
    engine::Handle<engine::AudioSource> beamSound;

    void DealDamage() override;
    void OnTrapStartWorking() override;
    void OnTrapStartRemoving() override;
    void UpdateWorking() override;

protected:
    void Start() override;
};
