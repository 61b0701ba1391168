#pragma once
// A cannon that swings back and forth on its own; a press stops the swing and
// charges the shot, the release fires the cannon's one bullet. While the bullet
// is out presses and releases do nothing. The bot is a cannon that presses and
// releases itself when its aim ray meets a creep it must stop.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
}
namespace Brimo {
class AudioInGame;
}
class FataBullet;

class FataCannone : public engine::Component {
public:
    static constexpr const char* kShootSound = "Shoot";

    bool isRedPlayer = true;
    float power = 1.0f;
    float maxPower = 6.5f;
    float chargeSpeed = 5.5f;
    float speed = 4.4f;
    engine::Handle<FataBullet> bullet;
    float angleLimit = 40.0f;
    float rotateSpeed = 55.0f;
    engine::Handle<engine::Animator> animCanon;
    engine::Handle<Brimo::AudioInGame> audio;
    bool isHold = false;
    bool isShooting = false;
    bool isRotationRight = true;
    glm::vec3 defaultPosition{0.0f};

    void HoldCannon();
    void ReleaseCannon();
    void OnFinishShooting();
    void ResetBullet();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Charge();
};

class FataBot : public FataCannone {
public:
    static constexpr float kRayLength = 16.0f;
    static constexpr int kCreepBlueLayer = 13; // the red creeps: the ones blue must stop

    float forceBot = 0.0f;
    float distanceForceBot = 2.0f;
    float idBot = 20.0f;
    // Hold routines started (tests read it).
    int holdRoutines = 0;

    void SetBot(int botStage);
    void FindDistance(glm::vec3 posHit);

protected:
    void Update() override;

private:
    engine::Routine HoldRoutine();
    bool routineRunning_ = false;
};
