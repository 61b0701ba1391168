#pragma once
// A robot of the arena. Every hit costs health through the match manager and
// slows the robot to hitSpeed until it leaves the trap or bullet that hit it.
#include "shell/framework/character_move_rotate.h"

#include "engine/render/particle_system.h"

class RobotCharacter : public CharacterMoveRotate {
public:
    float hitSpeed = 5.0f;
    engine::Handle<engine::ParticleSystem> takeDamageEffect;

    void ModifyScore(int amount, bool isNoti) override;

protected:
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
