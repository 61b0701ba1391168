#pragma once
// A basket: its trigger takes in one ball at a time (it shrinks into the hoop),
// then the side that does not own the basket scores and the ball goes back to the
// pool. The rim shakes when a ball touches it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Collider;
struct Collision;
} // namespace engine
class BasketBall;

class BasketBallGoal : public engine::Component {
public:
    static constexpr float kTakeIn = 0.5f;
    static constexpr float kTakeInWait = 0.76f;

    bool IsPlayerRed = true;
    engine::Handle<BasketBall> basketBall;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine TakeIn();
};

class Basket : public engine::Component {
public:
    engine::Handle<engine::Object> look; // what shakes
    void Shake();
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
