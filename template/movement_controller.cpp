/*
 * Moves and turns the hero from a joystick. Update turns the stick into the pair xAxis and zAxis,
 * which holds its value between frames, and FixedUpdate turns that pair into body velocity and
 * facing. Both stand still while _stop or _immobile is set. The level controller's end, revive and
 * start events arrive through handlers that Start adds and OnDestroy removes.
 */
#include "template/movement_controller.h"

#include "template/game_canvas.h"
#include "template/game_controller.h"

#include "shell/game_const.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace Brimo {

// ---- set-up

void MovementController::Start() {
    if (GameController* c = GameController::Instance()) {
        c->OnEndGame.Add(this, &MovementController::Stop);
        c->OnRevive.Add(this, &MovementController::Resume);
        // Play begins for the hero when the countdown ends.
        c->OnGameStart.Add(this, &MovementController::StartGame);
        // Kept so that OnDestroy removes the handlers from the very controller they were added to.
        controller_ = c->handle();
    }
}

void MovementController::OnDestroy() {
    if (auto* c = dynamic_cast<GameController*>(controller_.get())) {
        c->OnEndGame.Remove(this, &MovementController::Stop);
        c->OnRevive.Remove(this, &MovementController::Resume);
        c->OnGameStart.Remove(this, &MovementController::StartGame);
    }
}

// ---- update

void MovementController::Update() {
    engine::ui::Joystick* stick = _joystick.get();
    if (!stick || _stop || _immobile)
        return;
    // A held stick drives the hero; its release is one zero input.
    const bool held = stick->isHeld();
    // Held in frames 1 and 2 and released in 3, the stick sends one zero in frame 3 and nothing
    // from 4 on, so an axis set by another caller is not overwritten.
    if (!held && !stickHeld_)
        return;
    stickHeld_ = held;
    const glm::vec2 d = held ? stick->direction() : glm::vec2(0.0f);
    if (d.x != 0 || d.y != 0)
        DisableTutorial();
    // The stick's up is away from the player: +z on the ground.
    SetMoveMentAxis(d.x, d.y);
}

void MovementController::SetMoveMentAxis(float x, float z) {
    if (_immobile || _stop)
        return;
    if (x != 0 || z != 0) {
        SetRunAnimKey();
        _fakeMovements = true;
        xAxis = x;
        zAxis = z;
    } else {
        _fakeMovements = false;
        xAxis = 0;
        zAxis = 0;
    }
}

void MovementController::FixedUpdate() {
    if (_immobile || _stop)
        return;
    glm::vec3 d(xAxis, 0.0f, zAxis);
    const float len = glm::length(d);
    // Unit length makes a diagonal (1, 1) as fast as (1, 0); the threshold avoids dividing by
    // zero.
    d = len > 0.00001f ? d / len : glm::vec3(0.0f);
    const float dt = engine::Time::fixedDeltaTime();
    if (engine::Rigidbody* body = rigidBody.get()) {
        // A step of 0.02 and a speed of 10 give 5. The step is a factor here, so changing it
        // changes the hero's pace.
        glm::vec3 v = d * dt * speed * 25.0f;
        // The vertical part stays with the physics, so falling goes on while the hero runs.
        v.y = body->velocity().y;
        body->setVelocity(v);
    }
    if (xAxis != 0 || zAxis != 0) {
        engine::Transform& t = transform();
        const glm::vec3 forward = t.rotation() * glm::vec3(0, 0, 1);
        // A fraction of the remaining turn, capped at 1 so that the slerp cannot overshoot.
        const float k = std::clamp(dt * rotationSpeed, 0.0f, 1.0f);
        const glm::quat from = glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0));
        const glm::quat to = glm::quatLookAtLH(d, glm::vec3(0, 1, 0));
        t.setRotation(glm::slerp(from, to, k));
    }
}

void MovementController::SetRunAnimKey() {
    if (_stop)
        return;
    SetSpeedKey(1);
}

void MovementController::SetIdleAnimKey() {
    SetSpeedKey(-1);
}

void MovementController::SetSpeedKey(float value) {
    if (engine::Animator* a = animator.get())
        a->SetFloat(std::string(GameConst::SPEED_ANIMATION_KEY), value);
}

void MovementController::Stop() {
    // FixedUpdate no longer writes the velocity once _stop is set, so the body would keep its last
    // one.
    if (engine::Rigidbody* body = rigidBody.get())
        body->setVelocity(glm::vec3(0.0f));
    _stop = true;
}

void MovementController::Immobile() {
    if (engine::Rigidbody* body = rigidBody.get())
        body->setVelocity(glm::vec3(0.0f));
    _stop = true;
    _immobile = true;
}

void MovementController::DisableTutorial() {
    if (_firstMove)
        return;
    _firstMove = true;
    if (GameCanvas* canvas = GameCanvas::Instance())
        canvas->ActivateTutorial(false);
}

void MovementController::RotateTowards(glm::vec3 direction) {
    engine::Transform& t = transform();
    const glm::vec3 up = t.rotation() * glm::vec3(0, 1, 0);
    // Drops the part along the hero's own up axis, so the turn is purely sideways.
    if (glm::dot(up, up) >= std::numeric_limits<float>::min())
        direction -= up * (glm::dot(direction, up) / glm::dot(up, up));
    if (glm::dot(direction, direction) < 0.000001f)
        return;
    const glm::quat goal = glm::quatLookAtLH(glm::normalize(direction), glm::normalize(up));
    const glm::quat now = t.rotation();
    // q and -q are the same rotation, hence the absolute value.
    const float dot = std::abs(glm::dot(now, goal));
    if (dot > 0.999999f)
        return;
    // The dot is the cosine of half the angle: 0.7071 gives 90 degrees. The min keeps rounding
    // above 1 out of acos.
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, dot)));
    const float step = rotationSpeed * engine::Time::deltaTime();
    // At 180 degrees per second and a delta of 0.02 the step is 3.6, or 0.04 of a 90 degree turn;
    // the last step lands exactly on the goal.
    t.setRotation(angle <= step ? goal : glm::slerp(now, goal, step / angle));
}

} // namespace Brimo
