/*
 * The laser adds sound, a shaking turret and a timed beam closing to the base class's cycle. Its
 * damage goes through the blade's HitRobotsIn, with the beam's collider as reach.
 */
#include "games/arcade/robot-trap/robot_trap_lazer.h"

#include "games/arcade/robot-trap/robot_trap_anim.h"
#include "games/arcade/robot-trap/robot_trap_blade.h"

#include "engine/core/object.h"
#include "engine/random/random.h"

#include <limits>

void RobotTrapLazer::Start() {
    const RobotTrapAnim* a = anim.get();
    // With an "End" clip of 0.5 s this is 4.0 - 0.5 = 3.5 s into Working. `anim` has to be set
    // before Start runs, or the clip counts as 0 s.
    timeToPlayEndAnimation = WORKING_TIME - (a ? a->Duration("End") : 0.0f);
}

void RobotTrapLazer::DealDamage() {
    HitRobotsIn(colliderCheckDamage.get(), Damage);
}

void RobotTrapLazer::OnTrapStartWorking() {
    if (engine::AudioSource* s = beamSound.get()) {
        s->setVolume(0.5f);
        s->Play();
    }
    PlayAnim("Start");
}

void RobotTrapLazer::OnTrapStartRemoving() {
    RobotTrapBase::OnTrapStartRemoving();
    if (engine::AudioSource* s = beamSound.get())
        s->setVolume(0.0f);
}

// The shake also runs in the frame Working ends, so the turret keeps that offset.
void RobotTrapLazer::UpdateWorking() {
    // Saved first because the base call may enter Removing and set the clock back to zero.
    const float stateTime = CurrentStateTime;
    RobotTrapBase::UpdateWorking();
    if (engine::Object* turret = lazerTurret.get()) {
        // The offset is taken from the trap's own position each frame, so the shake does not add
        // up to a drift.
        const glm::vec3 at = transform().position();
        const float x = engine::Random::Range(-turretShakeRange, turretShakeRange);
        const float y = engine::Random::Range(-turretShakeRange, turretShakeRange);
        turret->transform().setPosition({at.x + x, at.y + y, at.z});
    }
    // The state check keeps "End" from replacing the "Exit" clip that the base call may just have
    // started.
    if (CurrentState == TrapState::Working && stateTime >= timeToPlayEndAnimation) {
        PlayAnim("End");
        // No clock reaches this value, so "End" plays once.
        timeToPlayEndAnimation = std::numeric_limits<float>::max();
    }
}
