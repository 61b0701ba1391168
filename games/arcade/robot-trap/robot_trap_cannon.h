#pragma once
// A cannon: while working it fires a bullet at each hit. Bullets are children of
// the cannon's parent, so they fly on after the cannon is gone.
#include "games/arcade/robot-trap/robot_trap_base.h"

#include "engine/audio/audio_source.h"

#include <functional>

namespace engine {
class World;
class Object;
} // namespace engine

class RobotTrapCannon : public RobotTrapBase {
public:
    // Builds a bullet (a CannonBullet on its object) under `parent`.
    using BulletFactory = std::function<engine::Object*(engine::World&, engine::Object* parent)>;

    BulletFactory bulletPrefab;
    engine::Handle<engine::Object> cannonMouth;
    float bulletSpeed = 8.0f;
    engine::Handle<engine::AudioSource> shotSound;

    void DealDamage() override;
};
