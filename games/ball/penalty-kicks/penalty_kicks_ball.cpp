/*
 * Turns a swipe that begins near the ball into a velocity on its body, and looks after the trail,
 * the reset and the size of the art. A kick needs PointDown to set isTouch, then a finger down
 * within reach, then a lift. KickBall raises isKick and asks the controller to judge the shot.
 * Further swipes are ignored until ResetBallPos lowers isKick again.
 */
#include "games/ball/penalty-kicks/penalty_kicks_ball.h"

#include "games/ball/penalty-kicks/penalty_kicks_controller.h"
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"

#include <cmath>
#include <glm/geometric.hpp>

// ---- set-up ------------------------------------------------------------------

void PenaltyKicksBall::Start() {
    // Every reset returns the ball to this point, so the object must stand on its spot before
    // Start runs.
    defaultPos = glm::vec2(transform().position());
    // The lambdas hold a copy of the handle and look the trail up at each call, so a null trail
    // makes them do nothing.
    engine::Handle<engine::TrailRenderer> t = trail;
    ActiveTrail = [t] {
        if (engine::TrailRenderer* r = t.get()) {
            r->Clear();
            r->emitting = true;
            r->setEnabled(true);
        }
    };
    DeactiveTrail = [t] {
        if (engine::TrailRenderer* r = t.get()) {
            r->Clear();
            r->emitting = false;
            r->setEnabled(false);
        }
    };
}

// ---- update ------------------------------------------------------------------

void PenaltyKicksBall::Update() {
    // The handlers go in before the first fingers_.Update, so touches of that same frame already
    // reach them.
    if (!fingers_.onDown) {
        fingers_.onDown = [this](glm::vec3 p) { FingerDown(p); };
        fingers_.onUp = [this](glm::vec3 p) { FingerUp(p); };
    }
    fingers_.Update(world(), Camera.get());
    MarkTheKick();
}

// Random fingers seldom start a swipe on the ball, and a match between two of them
// would wait minutes for each kick: headless runs are shown the swipe a kicker makes.
void PenaltyKicksBall::MarkTheKick() {
    auto* mark = GetComponent<engine::MonkeyTarget>();
    if (!mark)
        return;
    // The mark should be on exactly when no kick is under way. Equal values mean the two are out
    // of step: enabled with isKick true switches it off.
    if (mark->enabled() == isKick)
        mark->setEnabled(!isKick);
    mark->drag = {0.0f, kMonkeySwipe, 0.0f};
    mark->spread = kMonkeySpread;
}

void PenaltyKicksBall::FixedUpdate() {
    engine::Rigidbody2D* body = rb.get();
    if (!body)
        return;
    const bool waiting = isTouch && !isKick;
    // The force is the negated x, so it grows with the offset: at x = 3 it is -3, at x = -2 it is
    // 2. An armed ball that waits for its kick gets none.
    if (!waiting && body->velocity().y > kWindSpeed)
        body->AddForce({-transform().position().x, 0.0f});
}

bool PenaltyKicksBall::Moving() const {
    const engine::Rigidbody2D* body = rb.get();
    if (!body)
        return false;
    const glm::vec2 v = body->velocity();
    return v.x > std::abs(checkRbAbs) || v.y > std::abs(checkRbAbs);
}

bool PenaltyKicksBall::NearBall(glm::vec3 point) const {
    const glm::vec2 at(transform().position());
    return glm::distance(glm::vec2(point), at) <= kReach;
}

void PenaltyKicksBall::FingerDown(glm::vec3 point) {
    if (Moving())
        return;
    if (NearBall(point) && isTouch && !isKick) {
        beganPos = {point.x, point.y, 0.0f};
        hasFingerDown = true;
    }
}

void PenaltyKicksBall::FingerUp(glm::vec3 point) {
    if (Moving())
        return;
    // Once beganPos is cleared to the origin this test can still pass for a ball lying near the
    // origin, so hasFingerDown confirms that a press really began on the ball.
    if (NearBall(beganPos)) {
        if (!hasFingerDown || !isTouch || isKick)
            return;
        currentPos = {point.x, point.y, 0.0f};
        direction = currentPos - beganPos;
        // A lift on the starting point has no direction. It returns before the flags are cleared,
        // so the ball stays armed for another swipe.
        if (glm::dot(direction, direction) < 1e-10f)
            return;
        // A swipe from x = 0 to x = 2 passes 10 sideways. The lift of 100 ignores the swipe's
        // length and becomes 110 in KickBall.
        KickBall(direction.x * kSwipeToForce, kSwipeLift);
        isTouch = false;
        hasFingerDown = false;
    }
    beganPos = glm::vec3(0.0f);
}

float PenaltyKicksBall::SetForce(float horizontal) {
    return penalty_kicks::QuantiseKick(horizontal);
}

void PenaltyKicksBall::KickBall(float horizontal, float vertical) {
    isKick = true;
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kKickSound);
    // The velocity is set outright, not added as a force, so neither the ball's mass nor its
    // earlier motion changes the shot.
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({SetForce(horizontal), vertical * kLiftScale});
    if (Brimo::PenaltyKicksController* c = controller.get())
        c->CheckScore();
}

void PenaltyKicksBall::ResetBallPos() {
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
        body->setPosition(defaultPos);
    }
    // The body takes only x and y. Writing the transform too keeps its own depth and moves the
    // ball even without a body.
    transform().setPosition({defaultPos, transform().position().z});
    isKick = false;
    // Runs after the move, because ActiveTrail clears the old points and the trail then starts
    // from the spot.
    if (ActiveTrail)
        ActiveTrail();
}

// ---- draw --------------------------------------------------------------------

float PenaltyKicksBallEffect::ScaleFor(float forwardSpeed) {
    // Peaks at 1.9 for a speed of 100 and loses 0.01 for each unit away from it: 50 gives 1.4.
    return std::abs(forwardSpeed - 100.0f) / -100.0f + 1.9f;
}

void PenaltyKicksBallEffect::Update() {
    const engine::Rigidbody2D* body = BallRb.get();
    if (!body)
        return;
    const float s = ScaleFor(body->velocity().y);
    transform().setLocalScale({s, s, 0.9f});
}
