#pragma once
// The pieces of the knife target field that only sit or move: a player's target
// (tagged "Porta"), the marker naming its player, and the ball (tagged "Palla")
// that runs to and fro across the centre line and breaks the knives it meets.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
class Object;
} // namespace engine

inline constexpr const char* kKnifeTargetTag = "Porta";
inline constexpr const char* kKnifeBallTag = "Palla";

class STTarget : public engine::Component {
public:
    bool isTargetRed = true;
    // The drawn board, pulsed by a hit of the ball.
    engine::Handle<engine::Object> Anim;

    // The "EffectHit" pulse of the board.
    void EffectHit();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Pulse();
};

class STBersaglio : public engine::Component {
public:
    GamePlayer Player = GamePlayer::P1;
};

// The ball's authored path: along x between -travel and +travel, turning at each end.
class STBall : public engine::Component {
public:
    float travel = 3.4f;
    float speed = 3.0f;

protected:
    void FixedUpdate() override;

private:
    float sign_ = 1.0f;
};
