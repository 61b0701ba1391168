/*
 * Blade damage is an overlap query made at each hit, so a robot that is outside the collider at
 * that moment loses nothing; the laser shares HitRobotsIn.
 */
#include "games/arcade/robot-trap/robot_trap_blade.h"

#include "games/arcade/robot-trap/robot_character.h"
#include "games/arcade/robot-trap/robot_trap_anim.h"

#include "engine/core/object.h"

void HitRobotsIn(engine::Collider2D* reach, int damage) {
    if (!reach)
        return;
    for (engine::Collider2D* c : reach->Overlap())
        if (auto* robot = c->GetComponent<RobotCharacter>())
            robot->ModifyScore(-damage, false);
}

void RobotTrapBlade::DealDamage() {
    HitRobotsIn(colliderCheckDamage.get(), Damage);
}

void RobotTrapBlade::OnTrapStartWorking() {
    // The spin lasts until the base class plays "Exit".
    PlayAnim("Rotate");
}
