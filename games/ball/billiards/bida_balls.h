#pragma once
// The balls of the billiards table. Every ball slides into a pocket and shrinks
// when it drops; an object ball then scores for its owner and is gone, the cue
// ball comes back to its spot 3 s later. The cue ball is dragged back and let go
// by the finger that selected it (or shot by the bot), shows the pull and the aim,
// widens the camera while pulled, and hands the turn decision to the controller
// once it rests. The rules themselves live in Brimo::BidaController.
#include "games/ball/billiards/bida_types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class Rigidbody2D;
} // namespace engine
namespace Brimo {
class BidaController;
}

// What the object balls and the cue ball share: the body, the sounds of a
// contact and the drop into a pocket.
class BidaBall : public engine::Component {
public:
    static constexpr const char* kBallTag = "Ball";
    static constexpr const char* kCushionName = "Block";
    static constexpr const char* kPocketName = "Hole";
    static constexpr float kStopSpeed = 0.05f;
    static constexpr float kSlideSpeed = 20.0f;
    static constexpr float kStepWait = 0.02f;
    static constexpr float kShrinkStep = 0.03f;
    static constexpr int kShrinkSteps = 40;
    static constexpr float kReach = 0.0001f;

    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<Brimo::BidaController> controller;
    bool isInHole = false;
    glm::vec2 tempPos{0.0f};
    int count = kShrinkSteps;

    float speed() const;
    // Slides into the pocket at (x, y) and shrinks to nothing.
    void ComeToTheHole(float x, float y);
    // Moves toward `point` at `rate` units a second until there; gives up when
    // another target was set meanwhile.
    engine::Routine MoveTo(glm::vec2 point, float rate);
    // Changes the scale by `step` every 0.02 s for `count` steps, then to zero.
    engine::Routine ScaleTo(glm::vec2 target, glm::vec2 step);

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // True when `other` is a pocket this ball has not yet dropped into; the drop
    // sound plays and the body stops.
    bool DropsInto(const engine::Collider2D& other);
};

class OtherBallBida : public BidaBall {
public:
    ::Ball Ball = ::Ball::RedBall;
    bool isMoving = false;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class PlayerBallBida : public BidaBall {
public:
    static constexpr float kReturnWait = 3.0f;
    static constexpr float kReturnScale = 1.3f;
    static constexpr float kCheckWait = 0.2f;
    static constexpr float kZoomReach = 2.0f;
    static constexpr float kZoomMaxPull = 20.0f;
    static constexpr float kZoomPerUnit = 1.25f;
    static constexpr float kZoomTime = 0.25f;
    static constexpr float kAimLength = 60.0f;
    static constexpr float kMinTimeScale = 0.15f;
    // The pull shown to headless random fingers (world units).
    static constexpr float kMonkeyMargin = 1.6f;
    static constexpr float kMonkeySpread = 0.3f;

    engine::Handle<engine::Camera> Mode7Camera;
    float Speed = 4.5f;
    float selectRadius = 2.2f;
    float restSize = 22.0f; // the camera's size while nobody pulls
    engine::Handle<engine::LineRenderer> lr;
    engine::Handle<engine::LineRenderer> DirectLine;
    engine::Handle<engine::Object> Circle;
    glm::vec2 DefaultTransform{0.0f};
    glm::vec2 startPoint{0.0f}, endPoint{0.0f};
    float velocity = 0.0f;
    bool isTouch = false;
    bool canTouch = false;
    bool isTheFirstTouch = false;
    glm::vec2 forceDir{0.0f}, lastHitPointRender{0.0f};
    // Where the pockets are and how big a ball is, for the headless mark's aim.
    std::vector<glm::vec2> pockets;
    float ballRadius = 0.64f;

    // The selection that lets a finger take the ball.
    bool selectionEnabled() const { return selectable_; }
    void SetSelectable(bool on) { selectable_ = on; }

    void AddForceToBall(float x, float y);
    void ShowCanTouch(bool v);
    // The finger that came down on the ball, and its lift.
    void TouchSelect(int finger, glm::vec2 screen);
    void TouchSelectUp(int finger, glm::vec2 screen);
    void SetLindRenderer(bool show);
    void SetCam();
    void GoBackFromPocket();
    bool Tracking() const { return finger_ >= 0; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CheckMove();
    engine::Routine ReturnAfterPocket();
    glm::vec2 WorldOf(glm::vec2 screen) const;
    // Headless random fingers are shown the pull a player would make: the ball
    // of the side on turn that lines up best with a pocket, cut toward it.
    void MarkThePull();

    bool selectable_ = false;
    int finger_ = -1;
    glm::vec2 fingerScreen_{0.0f};
    bool watching_ = false;
};

// A ball's shadow, a little to its right.
class BallShadow : public engine::Component {
public:
    static constexpr float kOffset = 0.45f;
    engine::Handle<engine::Object> ballTrans;

protected:
    void Update() override;
};
