/*
 * Makes a board swell for a moment when the ball's trigger touches it, and moves the ball along x
 * one fixed step at a time, turning it at either end.
 */
#include "games/arcade/knife-target/st_target.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/vec3.hpp>

void STTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() == kKnifeBallTag)
        EffectHit();
}

void STTarget::EffectHit() {
    StartRoutine(Pulse());
}

engine::Routine STTarget::Pulse() {
    engine::Object* art = Anim.get();
    if (!art)
        co_return;
    art->transform().setLocalScale(glm::vec3(1.12f, 1.25f, 1.0f));
    co_await engine::WaitForSeconds{0.12f};
    // The handle is read again because the board may have been destroyed during the wait.
    if (engine::Object* a = Anim.get())
        a->transform().setLocalScale(glm::vec3(1.0f));
}

void STBall::FixedUpdate() {
    auto* rb = GetComponent<engine::Rigidbody2D>();
    if (!rb)
        return;
    glm::vec2 p = rb->position();
    p.x += sign_ * speed * engine::Time::fixedDeltaTime();
    if (p.x > travel) {
        // An overshoot is cut back to the limit before turning, so the next step already starts
        // inward.
        p.x = travel;
        sign_ = -1.0f;
    } else if (p.x < -travel) {
        p.x = -travel;
        sign_ = 1.0f;
    }
    rb->MovePosition(p);
}
