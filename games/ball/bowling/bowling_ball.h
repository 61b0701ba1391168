#pragma once
// The bowling ball and the bowler's gesture. A finger that swipes upwards by more
// than a unit bowls at once, the swipe's sideways length steering it; a finger
// held on the ball (on the side on turn) slides it across the foul line first.
// Touches are ignored while the bot bowls, once the ball is away, and while time
// is stopped or slowed.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
class Camera;
class MonkeyTarget;
struct Collision;
} // namespace engine

class BowlingBall : public engine::Component {
public:
    static constexpr float kMinTimeScale = 0.15f;
    static constexpr float kLineZ = -6.0f;
    static constexpr float kHoldY = 0.5f;
    static constexpr float kSteer = 5.0f;
    static constexpr float kSpeed = 15.0f;

    static BowlingBall* Instance() { return instance_.get(); }

    bool isTouch = false;
    bool isKick = false;
    bool isBotTurn = false;
    glm::vec3 beganPos{0.0f}, currentPos{0.0f}, direction{0.0f};
    glm::vec3 defaultPos{0.0f, kHoldY, kLineZ};
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::MonkeyTarget> mark; // lit while the side on turn may bowl
    float touchDepth = 7.0f;
    float radius = 0.42f;
    int finId = -1;

    void MoveBall(glm::vec3 velocity);
    void ResetBall();
    void IsSoundBowRoll();
    void PointDown() { isTouch = true; }
    void PointUp() { isTouch = false; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;

private:
    glm::vec3 WorldPoint(glm::vec2 screen) const;
    bool OnBall(glm::vec2 screen) const;
    bool MayTake() const;
    void SwipeCheck(glm::vec3 at);
    inline static engine::Handle<BowlingBall> instance_;
};
