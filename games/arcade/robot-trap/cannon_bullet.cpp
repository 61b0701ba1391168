/*
 * Moves the shot by setting positions: Update advances it and counts the distance, the trigger
 * callback deals the damage, and either can end it.
 */
#include "games/arcade/robot-trap/cannon_bullet.h"

#include "games/arcade/robot-trap/robot_character.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

void CannonBullet::InitStat(int dmg, float spd) {
    damage = dmg;
    speed = spd;
}

void CannonBullet::Update() {
    const float step = speed * engine::Time::deltaTime();
    const glm::vec3 to = transform().position() + transform().up() * step;
    transform().setPosition(to);
    // Body and transform get the same position, so neither lags behind.
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rb->setPosition(glm::vec2(to));
    totalDistance += step;
    // At the default speed of 8, this comes after 3.75 seconds.
    if (totalDistance >= DISTANCE_REMOVE)
        world().Destroy(&object());
}

void CannonBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_)
        return;
    auto* robot = other.GetComponent<RobotCharacter>();
    if (!robot)
        return;
    // A later callback then returns at the top.
    spent_ = true;
    robot->ModifyScore(-damage, false);
    world().Destroy(&object());
}
