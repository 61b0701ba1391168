/*
 * Slows the robot on a score change and restores its speed when it leaves a trap or bullet.
 */
#include "games/arcade/robot-trap/robot_character.h"

#include "games/arcade/robot-trap/cannon_bullet.h"
#include "games/arcade/robot-trap/robot_trap_base.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

void RobotCharacter::ModifyScore(int amount, bool isNoti) {
    CharacterMoveRotate::ModifyScore(amount, isNoti);
    currentSpeed = hitSpeed;
    if (engine::ParticleSystem* fx = takeDamageEffect.get())
        fx->Play();
}

void RobotCharacter::OnTriggerExit2D(engine::Collider2D& other) {
    // A trap's trigger sits on a child object, hence the parent search.
    if (other.GetComponentInParent<RobotTrapBase>() || other.GetComponent<CannonBullet>())
        currentSpeed = speed;
}
