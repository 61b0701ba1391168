/*
 * Runs the ball and the field beetles from physics contacts. A ball that meets a finish line
 * reports a goal to DungManager, and while it touches an object tagged as a player it gains size,
 * mass and drag through Grow and ScaleBall. A DungBeetle struck by the ball opens and sends it off
 * through AddForceBall. Start has to come first, as it caches the body and records the position
 * and scale that RevivalPlayerRed restores.
 */
#include "games/ball/beetle-football/dung_ball.h"

#include "games/ball/beetle-football/dung_manager.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace {
constexpr const char* kPlayerTag = "Player";
} // namespace

// ---- the ball: set-up --------------------------------------------------------

void DungBall::Start() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
        rb->setMass(startMass);
        rb->setLinearDrag(drag);
    }
    defaultPos = transform().position();
    defaultScale = transform().localScale();
    scaleBall = defaultScale;
}

// ---- the ball: update --------------------------------------------------------

void DungBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (other && other->name() == kRedLine) {
        // True credits player 1, whose goals the manager keeps in blueCarScore, although this is
        // the red line.
        if (DungManager* m = DungManager::Instance())
            m->UpdateScore(true, 1);
    } else if (other && other->name() == kBlueLine) {
        if (DungManager* m = DungManager::Instance())
            m->UpdateScore(false, 1);
    }
    Grow(collision);
}

void DungBall::OnCollisionStay2D(const engine::Collision2D& collision) {
    Grow(collision);
}

void DungBall::Grow(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (!other || other->tag() != kPlayerTag)
        return;
    const double now = engine::Time::timeAsDouble();
    // Enter and stay contacts can share one time value, and the first of them wins. grownAt_
    // starts at -1, so a contact at time 0 still counts.
    if (now == grownAt_)
        return;
    grownAt_ = now;
    ScaleBall();
}

void DungBall::ScaleBall() {
    scaleBall = transform().localScale();
    // Reaching the limit on one axis also stops mass and drag. The test comes before the step, so
    // the scale can end up to one step above maxScale.
    if (scaleBall.x >= maxScale.x || scaleBall.y >= maxScale.y || scaleBall.z >= maxScale.z)
        return;
    const float dt = engine::Time::deltaTime();
    // scaleSpeed, mass and drag act as divisors, so larger values mean slower growth. With the
    // defaults 30, 2 and 10, one second of contact adds about 0.033 to the scale, 0.5 to the mass
    // and 0.1 to the drag.
    transform().setLocalScale(scaleBall + glm::vec3(dt / scaleSpeed));
    if (engine::Rigidbody2D* rb = thisRigidbody.get()) {
        rb->setMass(rb->mass() + dt / mass);
        rb->setLinearDrag(rb->linearDrag() + dt / drag);
    }
}

void DungBall::AddForceBall(glm::vec2 dir) {
    // An impulse is divided by the body's mass, so the same kick moves a grown ball less.
    if (engine::Rigidbody2D* rb = thisRigidbody.get())
        rb->AddForce(dir, engine::ForceMode2D::Impulse);
}

// Mass and drag keep what they have grown.
void DungBall::RevivalPlayerRed() {
    if (engine::Rigidbody2D* rb = thisRigidbody.get()) {
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
    }
    transform().setPosition(defaultPos);
    transform().setLocalScale(defaultScale);
}

// ---- field beetles -----------------------------------------------------------

void DungBeetle::Start() {
    if (auto* anim = GetComponent<engine::Animator>())
        thisAnimator = anim->handleAs<engine::Animator>();
    for (DungBall* b : world().FindObjectsOfType<DungBall>())
        dungBall = b->handleAs<DungBall>();
}

void DungBeetle::SetIsOpen(bool open) {
    isOpen_ = open;
    if (engine::Animator* a = thisAnimator.get())
        a->SetBool("IsOpen", open);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kSound);
}

// A kick to one side or the other of the beetle's right hand.
void DungBeetle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    DungBall* ball = dungBall.get();
    if (!other || !ball || other->name() != DungBall::kObjectName)
        return;
    SetIsOpen(true);
    const int side = engine::Random::Range(0, 2);
    const float degrees =
        side == 0 ? engine::Random::Range(180.0f, 240.0f) : engine::Random::Range(0.0f, 120.0f);
    const glm::vec3 right = transform().right();
    const float a = glm::radians(degrees);
    // Rotates the right axis by the chosen angle. With right at (1, 0), 90 degrees gives (0, 1),
    // so the default kick is an impulse of 300 straight up.
    const glm::vec2 dir{right.x * std::cos(a) - right.y * std::sin(a),
                        right.x * std::sin(a) + right.y * std::cos(a)};
    ball->AddForceBall(dir * kick);
}

void DungBeetle::OnCollisionExit2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (other && other->name() == DungBall::kObjectName)
        SetIsOpen(false);
}
