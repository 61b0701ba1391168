#pragma once
// The ball and the pitch's edges of mini football: the ball quickened by every
// footballer's touch, the walls and posts that ring and spark when it hits them,
// and the goals, which close after a goal until the restart opens them.
#include "foundation/quov/quov_singleton.h"
#include "shell/types.h"

#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Rigidbody2D;
}
class MCSystem;

class MCBall : public QuovSingletonMB<MCBall> {
public:
    static constexpr const char* kTag = "Palla";
    static constexpr const char* kKickSound = "BasketBall_2";
    static constexpr float kTouchBoost = 1.2f;

    engine::Handle<engine::Rigidbody2D> rb;
    glm::vec2 defaultPos{0.0f};
    glm::vec2 defaultRotation{0.0f};
    bool isTouchPlayer = false;

    void ResetBall();

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// A goal: the ball in it scores for the other side while it counts.
class MCTarget : public engine::Component {
public:
    static constexpr const char* kGoalSound = "Ovazione";

    GamePlayer player = GamePlayer::P1; // whose goal it is
    bool isTouching = true;
    engine::Handle<MCSystem> mcSystem;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class MCMuroSuCollision : public engine::Component {
public:
    static constexpr const char* kSound = "Gong_1";
    engine::Handle<MCSystem> mcSystem;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// The wall-hit spark: it removes itself once it has played.
class MCEffectHit : public engine::Component {
public:
    static constexpr float kLife = 0.6f;
    void DestroyEffect();

protected:
    void Start() override;
};
