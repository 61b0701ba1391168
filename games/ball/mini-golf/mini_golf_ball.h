#pragma once
// The shared mini-golf ball and hole. A shot pushes the ball once away from the
// pull; the stop check ends the shot when the ball has slowed or been drawn into
// the hole (one point for the side on turn), hides it and passes the turn. The
// hole draws in any ball that enters its "Pins" trigger.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>
#include <string>

class MiniGolfGameController;
class MiniGolfTriggerTouchable;
class MiniGoftHole;
namespace engine {
class Rigidbody2D;
class Collider2D;
class ParticleSystem;
} // namespace engine

class MiniGoftBall : public engine::Component {
public:
    static constexpr float kStopSpeed = 0.25f;
    static constexpr float kFirstCheckWait = 0.25f;
    static constexpr float kDrawInRate = 5.0f;
    static constexpr float kInHoleDistance = 0.05f;
    static constexpr const char* kHoleTag = "Pins";
    static constexpr const char* kBarrierTag = "Barrier";

    engine::Handle<engine::Rigidbody2D> thisRigidbody2D;
    engine::Handle<engine::Collider2D> thisCollider2D;
    engine::Handle<engine::Object> CircleWhiteOutSide;
    engine::Handle<MiniGolfTriggerTouchable> triggerTouchable;
    engine::Handle<MiniGoftHole> hole;

    glm::vec3 Direction{0.0f};
    float force = 150.0f;
    float defaultForce = 150.0f;
    float timeShowing = 0.35f;
    float magnitudeVelocity = 12.0f;
    float volume = 1.0f;
    float speedDecayRate = 0.3f;
    bool hasTriggerPins = false;
    bool isHide = false;
    engine::Handle<engine::Object> target;

    void AddForce(glm::vec3 direction);
    void EnumShowingBall();
    void SetRing(bool on);
    bool checking() const { return checking_; }
    float speed() const;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine EnumCheckBallStop();
    engine::Routine EnumHidingBall();
    engine::Routine Showing();
    void Stop();

    bool checking_ = false;
    bool hiding_ = false;
};

class MiniGoftHole : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> effectInHole;
    float timeShowing = 0.35f;

    void EnumShowingHole();
    void PlayEffect();

protected:
    void Start() override;

private:
    engine::Routine Showing();
    engine::RoutineId showing_{};
};
