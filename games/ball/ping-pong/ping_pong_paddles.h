#pragma once
// The two kinds of paddle. A person's paddle follows one finger over its side's
// steering surface and hits the ball that enters its trigger, stronger for an
// upward swipe and aside by the swipe's direction. The computer's paddle wanders,
// follows the ball over its half, glides home between points and serves, with
// timings drawn once from its level. The volley characters derive from both.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

class BallPingPong;
class PingPongSound;

namespace ping_pong {
// The side speed of a person's hit: the swipe across, held on the table by the
// paddle's place, then pushed away from the middle beyond +-0.6.
float HitSide(float directionX, float paddleX);
// The forward bonus of a swipe: its upward speed / 150, within 0..6.
float SwipeBonus(float speedY);
// The level's three timings and hit strength, before any game's scaling.
struct LevelDraw {
    float serve = 0.0f;
    float freeMove = 0.0f;
    float follow = 0.0f;
    float force = 0.0f;
};
LevelDraw DrawLevel(int level);
// The numbers of a hit: a person's forward speed is (bonus - depth x place z) x
// forward, the computer's -(z + 12 + a draw up to its Force) x forward; the ball is
// lifted to `lift` and sent up at `up`, aside within +-`side` (the computer's).
struct HitShape {
    float depth = 1.5f;
    float forward = 2.0f;
    float lift = 6.0f;
    float up = 4.0f;
    float side = 6.0f;
};
} // namespace ping_pong

class PingPongPlayer : public engine::Component {
public:
    std::string Name;
    engine::Handle<engine::Object> BallTranform;
    engine::Handle<engine::Rigidbody> ballRb;
    engine::Handle<BallPingPong> Ball;
    engine::Handle<PingPongSound> Sound;
    engine::Handle<engine::Rigidbody> rb;
    bool isTouch = false;
    int finId = -1;
    glm::vec3 beganPos{0.0f};
    glm::vec3 currentPos{0.0f};
    glm::vec3 direction{0.0f};
    glm::vec2 speed{0.0f};
    int count = 0;
    float force = 0.0f;
    bool isAddForce = true;

    void PointDown() { isTouch = true; }
    void PointUp();
    // The point of the steering surface under a screen point; `currentPos` elsewhere.
    glm::vec3 rayCast(glm::vec2 screen) const;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Touch();
    // Goes to a steering point: the paddle jumps there.
    virtual void MoveTo(glm::vec3 point);
    // After the touches of a frame.
    virtual void AfterTouches() {}
    // The hit's sound and velocity.
    void Hit();
    void SetAddForce(float seconds);

    ping_pong::HitShape hit_;
};

class PingPongComputer : public engine::Component {
public:
    engine::Handle<engine::Object> BallTranform;
    engine::Handle<engine::Rigidbody> ballRb;
    engine::Handle<BallPingPong> Ball;
    engine::Handle<PingPongSound> Sound;
    engine::Handle<engine::Rigidbody> rb;
    glm::vec3 defaultPos{0.0f, 2.0f, 12.0f};
    glm::vec3 servingPos{0.0f, 2.0f, 8.0f};
    glm::vec3 currentPos{0.0f};
    std::array<glm::vec3, 4> currentVelocitys{};
    float velocity = 0.0f;
    int MoveStep = 0;
    bool isServing = false;
    bool isGoBack = false;
    float ServingTime = 0.5f;
    float FreeMoveTime = 0.5f;
    float FollowTime = 0.1f;
    float Force = 1.5f;
    float force = 0.0f;
    bool isStart = false;
    bool isAddForce = true;

    void SetDifficulty(int level);
    void SetStart() { isStart = true; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The level's draws scaled to this game.
    virtual void ScaleLevel(const ping_pong::LevelDraw& draw);
    virtual void SmartMove();
    void forceCalculation();
    // Each physics step, after the moves (also before the count ends).
    virtual void AfterMoves() {}
    void MoveBody(glm::vec3 to);
    glm::vec3 Damp(glm::vec3 target, glm::vec3& smoothing, float smoothTime) const;
    bool BallOverPlayer1() const;
    void SetAddForce(float seconds);

    ping_pong::HitShape hit_{0.0f, 1.0f, 5.3f, 5.0f, 6.0f};

private:
    Brimo::MatchLink match_{"PingPongComputer"};
};
