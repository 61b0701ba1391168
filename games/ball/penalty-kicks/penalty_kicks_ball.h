#pragma once
// The penalty ball: armed by the kicker's press, kicked by a swipe that starts on
// it (its sideways part sets the direction, the lift is always the same), pulled
// towards the middle line while it flies, and put back on the spot at every turn.
// Its art grows with its forward speed, as if the ball rose towards the view.
#include "foundation/utils/singleton.h"
#include "games/ball/penalty-kicks/penalty_kicks_fingers.h"

#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Camera;
class Rigidbody2D;
class TrailRenderer;
} // namespace engine
namespace Brimo {
class PenaltyKicksController;
}

class PenaltyKicksBall : public Tools::Singleton<PenaltyKicksBall> {
public:
    static constexpr const char* kObjectName = "Palla";
    static constexpr const char* kKickSound = "Kick";
    // A swipe must start this close to the ball (world units).
    static constexpr float kReach = 1.5f;
    static constexpr float kSwipeToForce = 5.0f;
    static constexpr float kSwipeLift = 100.0f;
    static constexpr float kLiftScale = 1.1f;
    // The pull towards the middle acts only while the ball still climbs this fast.
    static constexpr float kWindSpeed = 0.1f;
    // The swipe shown to headless random fingers (world units): up the world
    // towards the goal, scattered so all three directions come.
    static constexpr float kMonkeySwipe = 6.0f;
    static constexpr float kMonkeySpread = 3.0f;

    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<Brimo::PenaltyKicksController> controller;
    bool isTouch = false;
    bool isKick = false;
    bool hasFingerDown = false;
    glm::vec3 beganPos{0.0f};
    glm::vec3 currentPos{0.0f};
    glm::vec3 direction{0.0f};
    glm::vec2 defaultPos{0.0f};
    std::function<void()> ActiveTrail;
    std::function<void()> DeactiveTrail;
    float checkRbAbs = 0.3f;

    void KickBall(float horizontal, float vertical);
    void ResetBallPos();
    void PointDown() { isTouch = true; }
    // The sideways speed KickBall would give, without kicking.
    static float SetForce(float horizontal);

    // Finger handlers; points are world points at depth 0.
    void FingerDown(glm::vec3 point);
    void FingerUp(glm::vec3 point);
    // Faster than `checkRbAbs` up or to the right, as the swipe checks it.
    bool Moving() const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void MarkTheKick();
    bool NearBall(glm::vec3 point) const;

    PenaltyKicksFingers fingers_;
};

// Scales its own object with the ball's forward speed: 1.8 when just kicked at
// 110, 0.9 at rest.
class PenaltyKicksBallEffect : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> BallRb;
    static float ScaleFor(float forwardSpeed);

protected:
    void Update() override;
};
