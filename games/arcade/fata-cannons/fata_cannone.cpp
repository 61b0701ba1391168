#include "games/arcade/fata-cannons/fata_cannone.h"

#include "games/arcade/fata-cannons/fata_bullet.h"
#include "games/arcade/fata-cannons/fata_controller.h"
#include "games/arcade/fata-cannons/fata_creep.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <cmath>

// ---- set-up ------------------------------------------------------------------

void FataCannone::Start() {
    if (FataBullet* b = bullet.get()) {
        defaultPosition = b->transform().position();
        b->thisCanon = handleAs<FataCannone>();
    }
}

// ---- update ------------------------------------------------------------------

void FataCannone::FixedUpdate() {
    if (isHold)
        return;
    // The cannon's own z turn, from its rest angle 0 (a turned side turns its parent).
    float z = std::fmod(std::fmod(transform().localEulerAngles().z, 360.0f) + 360.0f, 360.0f);
    const float deviation = z > 180.0f ? z - 360.0f : z;
    // At the limit the swing turns back towards the rest angle, never past it.
    if (std::abs(deviation) >= angleLimit)
        isRotationRight = deviation < 0.0f;
    transform().Rotate(
        {0.0f, 0.0f,
         (isRotationRight ? 1.0f : -1.0f) * rotateSpeed * engine::Time::fixedDeltaTime()});
}

void FataCannone::Update() {
    Charge();
}

void FataCannone::Charge() {
    if (isHold && power < maxPower)
        power += chargeSpeed * engine::Time::deltaTime();
}

void FataCannone::HoldCannon() {
    if (isShooting)
        return;
    isHold = true;
    if (engine::Animator* a = animCanon.get()) {
        a->SetBool("isHold", true);
        a->SetBool("isRealse", false);
    }
}

void FataCannone::ReleaseCannon() {
    if (isShooting)
        return;
    if (engine::Animator* a = animCanon.get()) {
        a->SetBool("isRealse", true);
        a->SetBool("isHold", false);
        a->SetBool("isFinish", false);
    }
    isHold = false;
    isShooting = true;
    if (FataBullet* b = bullet.get()) {
        b->object().SetActive(true);
        const glm::vec3 up = transform().up();
        if (auto* rb = b->GetComponent<engine::Rigidbody2D>())
            rb->setVelocity(glm::vec2(up.x, up.y) * power * speed);
    }
    if (Brimo::AudioInGame* a = audio.get())
        a->Play(kShootSound);
    power = 1.0f;
}

void FataCannone::OnFinishShooting() {
    ResetBullet();
    isShooting = false;
    if (engine::Animator* a = animCanon.get()) {
        a->SetBool("isFinish", true);
        a->SetBool("isHold", false);
        a->SetBool("isRealse", false);
    }
}

void FataCannone::ResetBullet() {
    if (FataBullet* b = bullet.get()) {
        b->transform().setPosition(defaultPosition);
        if (auto* rb = b->GetComponent<engine::Rigidbody2D>()) {
            rb->setPosition(glm::vec2(defaultPosition));
            rb->setVelocity({0.0f, 0.0f});
        }
    }
}

// ---- the bot -------------------------------------------------------------------

void FataBot::SetBot(int botStage) {
    if (botStage < 1 || botStage > 3)
        return;
    const FataController::BotLevel l =
        FataController::LevelFor(static_cast<BotState>(botStage - 1));
    idBot = l.idBot;
    distanceForceBot = l.distanceForceBot;
}

void FataBot::Update() {
    // Aims only while it could fire: a press during a flight would be lost, and
    // its release would fire an extra shot once the bullet is back.
    if (!isHold && !isShooting) {
        const glm::vec3 p = transform().position();
        const glm::vec3 up = transform().up();
        // The nearest creep that is not already bursting: a dying one needs no shot.
        for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(
                 glm::vec2(p), glm::vec2(up), kRayLength, engine::Layers::Mask(kCreepBlueLayer))) {
            const FataCreep* creep = hit.collider->object().GetComponent<FataCreep>();
            if (creep && !creep->dying()) {
                FindDistance(hit.collider->transform().position());
                break;
            }
        }
    }
    Charge();
}

void FataBot::FindDistance(glm::vec3 posHit) {
    forceBot = 6.0f - posHit.y;
    // One sighting, one press: a routine already on its way takes this creep.
    if (routineRunning_)
        return;
    routineRunning_ = true;
    ++holdRoutines;
    StartRoutine(HoldRoutine());
}

engine::Routine FataBot::HoldRoutine() {
    co_await engine::WaitForSeconds{distanceForceBot};
    HoldCannon();
    const float least = forceBot / idBot;
    co_await engine::WaitForSeconds{engine::Random::Range(least, least + distanceForceBot)};
    ReleaseCannon();
    routineRunning_ = false;
}
