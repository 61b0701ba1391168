#pragma once
// The beach ball "Palla": served once towards the red crab 3 s after the game
// starts and never again (a point does not stop the rally), its hit effect and
// sound, and the pseudo-height scale it takes as it passes over the crabs.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

class BallCrabby : public engine::Component {
public:
    static constexpr const char* kObjectName = "Palla";
    static constexpr const char* kHitSound = "CrabbyBall";
    static constexpr float kServeDelay = 3.0f;

    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    float ballSpeed = 5.0f;
    engine::Handle<engine::ParticleSystem> explodeEffect;
    engine::Handle<engine::SpriteRenderer> explodeEffectRenderer;
    bool explode = false;
    // Our own guard: a ball this slow for this long is served again.
    float stallSpeed = 0.6f;
    float stallSeconds = 3.0f;

    void MovementBall(glm::vec2 direction);
    void BallAddForce(glm::vec2 force);
    void BallScale();
    void HandleEffect();
    // Velocity from a hit by `hitter` (x from the offset across its width, y up
    // unless it is the "Computer"); kept for callers, the game does not use it.
    void BounceBall(const engine::Collision2D& collision);
    bool served() const { return served_; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Serve();

    bool served_ = false;
    float slowFor_ = 0.0f;
};
