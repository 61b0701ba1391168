/*
 * The lamps take their colour from the state of the trap on the same object; without a trap they
 * stay idle.
 */
#include "games/arcade/robot-trap/robot_trap_light.h"

#include "games/arcade/robot-trap/robot_trap_base.h"

#include "engine/core/object.h"

void RobotTrapLight::LateUpdate() {
    const auto* trap = GetComponent<RobotTrapBase>();
    const bool on = trap && trap->CurrentState == RobotTrapBase::TrapState::Working;
    for (auto& lamp : lamps)
        if (engine::SpriteRenderer* r = lamp.get())
            r->color = on ? armed : idle;
}
