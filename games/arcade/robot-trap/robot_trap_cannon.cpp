/*
 * Each hit of the base class's timer builds one bullet, places it at the mouth, hands it damage
 * and speed, and plays the shot sound.
 */
#include "games/arcade/robot-trap/robot_trap_cannon.h"

#include "games/arcade/robot-trap/cannon_bullet.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

void RobotTrapCannon::DealDamage() {
    if (!bulletPrefab) {
        engine::Log::Warning("RobotTrapCannon: no bullet template; nothing is fired");
        return;
    }
    engine::Object* bullet = bulletPrefab(world(), object().parent());
    if (!bullet)
        return;
    const engine::Object* mouth = cannonMouth.get();
    // Without a mouth the bullet starts at the cannon's own position. Its rotation comes from the
    // cannon in both cases.
    bullet->transform().setPosition(mouth ? mouth->transform().position() : transform().position());
    bullet->transform().setRotation(transform().rotation());
    if (auto* b = bullet->GetComponent<CannonBullet>())
        b->InitStat(Damage, bulletSpeed);
    if (engine::AudioSource* s = shotSound.get())
        s->Play();
}
