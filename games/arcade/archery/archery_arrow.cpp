/*
 * Flies one arrow: AddForceToArrow launches it, the trigger and field checks watch it in flight,
 * and ReachWall ends the flight and reports it. The flying_ flag ties these together, since
 * collisions and the field check count only between launch and landing. InitArrow and DestroyArrow
 * serve as the default onInit and onDestroyArrow callbacks.
 */
#include "games/arcade/archery/archery_arrow.h"

#include "games/arcade/archery/archery_controller.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>

void ArcheryArrow::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    defaultPos = transform().position();
    onInit = [this](ArcheryArrow& a) { InitArrow(a); };
    onDestroyArrow = [this](ArcheryArrow& a) { DestroyArrow(a); };
}

// The velocity is direction times speed, so the length of direction matters: a unit vector flies
// at the full 70 units per second of the default.
void ArcheryArrow::AddForceToArrow(glm::vec2 direction) {
    if (ArcheryController* c = ArcheryController::Instance())
        c->PlayRandomSoundThrow();
    flying_ = true;
    if (engine::Rigidbody2D* body = rb.get()) {
        const glm::vec3 p = transform().position();
        // The body is placed at the transform's position first, so the flight starts where the
        // arrow is nocked.
        body->setPosition({p.x, p.y});
        body->setVelocity(direction * speed);
    }
}

// Works on the arrow passed in, not on this one, and puts it back at the position recorded in
// Awake.
void ArcheryArrow::InitArrow(ArcheryArrow& arrow) {
    arrow.flying_ = false;
    if (engine::Rigidbody2D* body = arrow.rb.get())
        body->setVelocity({0.0f, 0.0f});
    arrow.transform().setPosition(arrow.defaultPos);
    arrow.object().SetActive(true);
}

void ArcheryArrow::DestroyArrow(ArcheryArrow& arrow) {
    arrow.flying_ = false;
    if (engine::Rigidbody2D* body = arrow.rb.get())
        body->setVelocity({0.0f, 0.0f});
    arrow.object().SetActive(false);
}

// An arrow that misses every wall (a gap, a tunnelled step) still ends its flight,
// or its bow would never run out and the round would never close.
void ArcheryArrow::FixedUpdate() {
    if (!flying_)
        return;
    const glm::vec3 p = transform().position();
    // The isfinite tests catch NaN, for which both comparisons with the limit are false.
    if (std::abs(p.x) > fieldLimit.x || std::abs(p.y) > fieldLimit.y || !std::isfinite(p.x) ||
        !std::isfinite(p.y))
        ReachWall();
}

void ArcheryArrow::OnTriggerEnter2D(engine::Collider2D& other) {
    // A nocked arrow is not in play.
    if (!flying_)
        return;
    if (other.object().tag() == kBallTag) {
        if (addBalls)
            addBalls(other.object());
    } else if (other.object().tag() == kWallTag) {
        ReachWall();
    }
}

void ArcheryArrow::ReachWall() {
    // Cleared before the callback runs, so a second wall contact or the field check cannot report
    // the same flight twice.
    flying_ = false;
    object().SetActive(false);
    if (onDestroyArrow)
        onDestroyArrow(*this);
}
