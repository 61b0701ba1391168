#pragma once
// A spinning blade: while working, every robot inside its reach loses Damage at
// each hit.
#include "games/arcade/robot-trap/robot_trap_base.h"

#include "engine/physics2d/collider2d.h"

class RobotTrapBlade : public RobotTrapBase {
public:
    engine::Handle<engine::Collider2D> colliderCheckDamage;

    void DealDamage() override;
    void OnTrapStartWorking() override;
};

// Every robot overlapping `reach` loses `damage` once.
void HitRobotsIn(engine::Collider2D* reach, int damage);
