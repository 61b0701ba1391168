/*
 * Turns a finger's gesture into a bowled ball. Update follows one finger at a time through finId
 * and either slides the ball along the foul line or passes the swipe to SwipeCheck, which calls
 * MoveBall when the swipe is long enough and rises enough. MoveBall sets isKick, which shuts out
 * further touches, and starts the controller's count; ResetBall has to clear isKick before the
 * next gesture can bowl. Collisions with pins and lane supply the sounds.
 */
#include "games/ball/bowling/bowling_ball.h"

#include "games/ball/bowling/bowling_camera_turn.h"
#include "games/ball/bowling/bowling_controller.h"
#include "games/ball/bowling/bowling_input.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/monkey_target.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {
constexpr const char* kPinsTag = "Pins";
constexpr const char* kLaneTag = "Lane";
constexpr float kMinSwipe = 1.0f;
constexpr float kMinRise = 0.1f;
// A finger this many ball radii from the ball's centre holds it.
constexpr float kHoldReach = 1.6f;

void Play(std::string_view name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}
} // namespace

// ---- set-up -----------------------------------------------------------------------

void BowlingBall::Awake() {
    instance_ = handleAs<BowlingBall>();
    defaultPos = transform().position();
}

// ---- update -----------------------------------------------------------------------

bool BowlingBall::MayTake() const {
    if (isBotTurn || isKick)
        return false;
    const BowlingCameraTurn* turn = BowlingCameraTurn::Instance();
    if (!turn)
        return false;
    const BowlingInput* on =
        (turn->IsRedPlayerThrowBallTurn ? turn->RedPlayerInput : turn->BluePlayerInput).get();
    return on && on->isStart && on->IsKickBallTurn;
}

void BowlingBall::Update() {
    if (engine::MonkeyTarget* m = mark.get(); m && m->enabled() != MayTake())
        m->setEnabled(!m->enabled());
    if (isBotTurn || isKick || engine::Input::touchCount() == 0)
        return;
    const float scale = engine::Time::timeScale();
    if (scale <= 0.0f || scale < kMinTimeScale)
        return;
    for (const engine::Touch& t : engine::Input::touches()) {
        // A finger handled earlier in this loop may have bowled; the remaining ones must not touch
        // the ball after that.
        if (isKick)
            return;
        const glm::vec3 at = WorldPoint(t.position);
        switch (t.phase) {
        case engine::TouchPhase::Began:
            if (finId != -1)
                break;
            beganPos = currentPos = at;
            finId = t.fingerId;
            if (OnBall(t.position)) {
                // The side on turn takes the ball; the other side's input refuses.
                if (BowlingCameraTurn* turn = BowlingCameraTurn::Instance()) {
                    if (BowlingInput* red = turn->RedPlayerInput.get())
                        red->PointDown();
                    if (BowlingInput* blue = turn->BluePlayerInput.get())
                        blue->PointDown();
                }
            }
            break;
        case engine::TouchPhase::Moved:
            if (engine::Rigidbody* body = rb.get())
                body->setVelocity(glm::vec3(0.0f));
            if (t.fingerId != finId)
                break;
            if (isTouch) {
                const glm::vec3 place{at.x, kHoldY, kLineZ};
                if (engine::Rigidbody* body = rb.get())
                    body->MovePosition(place);
                currentPos = place;
                direction = place - beganPos;
                // The swipe's sideways origin moves along with the ball, so sliding to a new place
                // does not count as steering. The height origin stays where the finger landed.
                beganPos.x = at.x;
            } else {
                // A finger that does not hold the ball gets one test, on its first move. Clearing
                // finId makes its later moves fail the check above until a new touch begins.
                SwipeCheck(at);
                isTouch = false;
                finId = -1;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (t.fingerId != finId)
                break;
            // A cancelled touch is dropped without bowling.
            if (t.phase == engine::TouchPhase::Ended)
                SwipeCheck(at);
            isTouch = false;
            finId = -1;
            break;
        default:
            break;
        }
    }
}

void BowlingBall::SwipeCheck(glm::vec3 at) {
    currentPos = at;
    direction = at - beganPos;
    // A swipe of (0.4, 1.2, 0) is 1.26 long and rises 1.2, so it bowls at (2, 0.5, 15). One of
    // (1.2, 0.05, 0) is long enough but too flat, and the ball stays. The forward speed does not
    // depend on the swipe.
    if (glm::length(direction) > kMinSwipe && direction.y > kMinRise)
        MoveBall({direction.x * kSteer, kHoldY, kSpeed});
}

void BowlingBall::MoveBall(glm::vec3 velocity) {
    Play("bowling");
    isKick = true;
    // The gesture is spent: the next one starts with a new finger.
    isTouch = false;
    finId = -1;
    if (engine::Rigidbody* body = rb.get()) {
        // A ball waiting at the line may have been put to sleep by the physics.
        body->WakeUp();
        body->setVelocity(velocity);
    }
    if (auto* controller = Brimo::BowlingController::Instance())
        controller->CheckScore();
}

void BowlingBall::ResetBall() {
    // Both spins and speeds are cleared, or the ball would roll off again from its start. The
    // transform is set as well as the body, so code reading it this frame already finds the ball
    // back.
    if (engine::Rigidbody* body = rb.get()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        body->setPosition(defaultPos);
        body->setRotation(glm::quat(1, 0, 0, 0));
    }
    transform().setPosition(defaultPos);
    transform().setRotation(glm::quat(1, 0, 0, 0));
    isKick = false;
}

void BowlingBall::IsSoundBowRoll() {
    if (isKick)
        Play("bowlingroll");
}

void BowlingBall::OnCollisionEnter(const engine::Collision& c) {
    const engine::Object* other = c.gameObject();
    if (!other)
        return;
    if (other->CompareTag(kPinsTag))
        Play("pin");
    else if (other->CompareTag(kLaneTag))
        IsSoundBowRoll();
}

glm::vec3 BowlingBall::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* cam = camera.get();
    return cam ? cam->ScreenToWorldPoint({screen, touchDepth}) : glm::vec3(0.0f);
}

bool BowlingBall::OnBall(glm::vec2 screen) const {
    const engine::Camera* cam = camera.get();
    if (!cam)
        return false;
    const engine::Transform& ct = cam->transform();
    const glm::vec3 ball = transform().position();
    // Distance along the camera's forward axis. Placing the finger at the ball's own depth puts
    // both on one plane facing the camera, so how far away the ball is does not matter; the reach
    // is 1.6 * 0.42 = 0.672 by default. A ball level with or behind the camera cannot be held.
    const float depth = glm::dot(ball - ct.position(), ct.rotation() * glm::vec3(0, 0, 1));
    if (depth <= 0.0f)
        return false;
    const glm::vec3 p = cam->ScreenToWorldPoint({screen, depth});
    return glm::distance(p, ball) < kHoldReach * radius;
}
