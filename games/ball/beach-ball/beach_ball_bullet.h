#pragma once
// A cannon's one bullet. It waits at its cannon until fired from the muzzle, flies
// until it leaves the screen or hits the ball (then it is back at once; the push on
// the ball is the physical hit), and bounces off the side walls with its sideways
// speed reversed. Bullets fly through each other.
#include "engine/core/component.h"

#include <glm/vec2.hpp>

#include <functional>

namespace engine {
class Camera;
class Rigidbody2D;
class Transform;
class World;
class Object;
} // namespace engine

class BeachBallBullet : public engine::Component {
public:
    static constexpr const char* kThrowSound = "Throw";
    static constexpr const char* kCollisionSound = "Collision";
    static constexpr const char* kWallTag = "Muro";
    // Bullets fly through each other on this layer: two meeting head-on would
    // stop dead and never come back to their cannons.
    static constexpr int kLayer = 12;
    // Builds a short effect at a world point (the bullet destroys it later).
    using Effect = std::function<engine::Object*(engine::World&, glm::vec2)>;
    static constexpr float kEffectSeconds = 2.0f;

    float speed = 15.0f;
    engine::Handle<engine::Camera> cam;
    Effect hitEffectWall, hitEffectBall;
    glm::vec2 oldVelocity{0.0f}; // of the last physics step

    bool IsAvailable() const { return available_; }
    void SetAvailable(bool on) { available_ = on; }

    void Fire(const engine::Transform& muzzle);
    void PowerFire(const engine::Transform& muzzle, float extraSpeed);
    // Back at the cannon, at rest, ready.
    void Return();
    void SpawnEffect(const Effect& effect, glm::vec2 at, float seconds);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Launch(const engine::Transform& muzzle, float shotSpeed);
    bool OffScreen() const;

    engine::Handle<engine::Rigidbody2D> thisRig;
    bool available_ = true;
};
