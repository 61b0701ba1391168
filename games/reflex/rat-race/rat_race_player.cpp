/*
 * Drives one rat by setting its rigidbody's velocity and turns touches on a player's box into runs
 * and stops. The spinner and the control share that rigidbody, so a change between spinning and
 * running flips IsRotating along with the velocity. Touches go from the button's Update through
 * its three handlers to the rat, which refuses them while IsAttacked or frozen_ is set. IsAttacked
 * begins true, so presses do nothing until it is cleared, and frozen_ is not cleared again once
 * Freeze has set it.
 */
#include "games/reflex/rat-race/rat_race_player.h"

#include "games/reflex/rat-race/rat_race_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

void rat_race::PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

// ---- spinning ---------------------------------------------------------------------

void RatRacePlayerRotating::FixedUpdate() {
    if (!IsRotating)
        return;
    // About the floor's normal: the rat stays flat on it.
    const glm::quat turn = glm::angleAxis(glm::radians(-speed), glm::vec3(0.0f, 1.0f, 0.0f));
    // The turn stands left of the old rotation, so its axis doesn't tilt with the rat. At speed 5
    // a full circle takes 72 steps.
    transform().setRotation(turn * transform().rotation());
    // Clears any velocity a contact left behind, or the spinning rat would drift off its spot.
    if (engine::Rigidbody* rb = body.get())
        rb->setVelocity(glm::vec3(0.0f));
}

// ---- the rat: set-up --------------------------------------------------------------

glm::vec3 RatRacePlayerControl::Heading() const {
    glm::vec3 f = transform().forward();
    f.y = 0.0f;
    // A forward that points straight up or down has no length once y is dropped, and normalizing
    // it would divide by zero, so +z stands in.
    return glm::length(f) < 1e-5f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(f);
}

void RatRacePlayerControl::Still() {
    if (engine::Rigidbody* rb = body.get())
        rb->setVelocity(glm::vec3(0.0f));
}

void RatRacePlayerControl::SetUpPlayerWhenStarting() {
    anim = Anim::Idle;
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = false;
    Still();
    // Doubles as the input lock. stunLeft_ is left alone here, which is why Freeze clears it as
    // well.
    IsAttacked = true;
}

void RatRacePlayerControl::SetUpPlayerPlay() {
    if (frozen_)
        return;
    anim = Anim::Rotate;
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = true;
    IsAttacked = false;
}

void RatRacePlayerControl::Freeze() {
    frozen_ = true;
    SetUpPlayerWhenStarting();
    // With the stun at 0, Update no longer reaches its end-of-stun branch, so the effect has to be
    // hidden here.
    stunLeft_ = 0.0f;
    if (engine::Object* fx = EffectAttacked.get())
        fx->SetActive(false);
}

// ---- the rat: running -------------------------------------------------------------

void RatRacePlayerControl::ButtonRunPointerDown() {
    if (IsAttacked || frozen_)
        return;
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = false;
    // Taken once for the press; each hold reuses it, so the run stays straight.
    directionRun = Heading();
    Still();
    RunForward(directionRun);
    rat_race::PlaySound(rat_race::kRunSound);
}

void RatRacePlayerControl::RunForward(glm::vec3 direction) {
    if (frozen_)
        return;
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = false;
    if (engine::Rigidbody* rb = body.get())
        rb->setVelocity(direction * Speed);
    anim = Anim::Run;
}

void RatRacePlayerControl::ButtonRunPointerHold() {
    // Sets the full velocity again, so a rat slowed by a wall picks up its run while the finger
    // moves.
    if (!IsAttacked && !frozen_)
        RunForward(directionRun);
}

void RatRacePlayerControl::ButtonRunPointerUp() {
    // A release during a stun can be dropped, because the end of the stun sets the rat spinning
    // anyway.
    if (IsAttacked || frozen_)
        return;
    Still();
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = true;
    anim = Anim::Rotate;
}

// ---- the rat: cheese and paws -----------------------------------------------------

void RatRacePlayerControl::CheeseCollected() {
    RatRaceSystem* system = RatRaceSystem::Instance();
    if (!system)
        return;
    // Only a request: the system drops the point while the match holds.
    system->IncreaseScore(gamePlayer);
}

void RatRacePlayerControl::AttackedByCat() {
    if (frozen_)
        return;
    IsAttacked = true;
    Still();
    if (RatRacePlayerRotating* r = rotating.get())
        r->IsRotating = false;
    rat_race::PlaySound(rat_race::kSlapSound);
    anim = Anim::Idle;
    if (engine::Object* fx = EffectAttacked.get())
        fx->SetActive(true);
    // A second hit starts the whole stun again.
    stunLeft_ = stunSeconds;
}

void RatRacePlayerControl::OnTriggerEnter(engine::Collider& other) {
    // Cheese and its pool are triggers too, but carry other tags and pass by here.
    if (other.object().CompareTag(rat_race::kBoxTag))
        AttackedByCat();
}

void RatRacePlayerControl::Update() {
    if (stunLeft_ > 0.0f) {
        stunLeft_ -= engine::Time::deltaTime();
        if (stunLeft_ <= 0.0f) {
            stunLeft_ = 0.0f;
            if (engine::Object* fx = EffectAttacked.get())
                fx->SetActive(false);
            if (!frozen_) {
                IsAttacked = false;
                anim = Anim::Rotate;
                if (RatRacePlayerRotating* r = rotating.get())
                    r->IsRotating = true;
            }
        }
    }
    // The tail swings while it runs.
    if (engine::Object* tail = Tail.get()) {
        // tailClock_ is an angle in radians, not a time. Adding rate times delta keeps the swing
        // smooth when the rate jumps from 3 to 14; one full swing then takes about 0.45 seconds
        // instead of 2.1.
        tailClock_ += engine::Time::deltaTime() * (anim == Anim::Run ? 14.0f : 3.0f);
        const float swing = (anim == Anim::Idle ? 5.0f : 22.0f) * std::sin(tailClock_);
        tail->transform().setLocalEulerAngles({0.0f, swing, 0.0f});
    }
}

// ---- the button -------------------------------------------------------------------

void RatRaceButtonPlayer::ButtonActive(bool on) {
    Cantouch = on;
    if (engine::BoxCollider* b = box.get())
        b->setEnabled(on);
}

void RatRaceButtonPlayer::ButtonPointerDown() {
    if (RatRacePlayerControl* p = player.get())
        p->ButtonRunPointerDown();
}
void RatRaceButtonPlayer::ButtonPointerHold() {
    if (RatRacePlayerControl* p = player.get())
        p->ButtonRunPointerHold();
}
void RatRaceButtonPlayer::ButtonPointerUp() {
    if (RatRacePlayerControl* p = player.get())
        p->ButtonRunPointerUp();
}

void RatRaceButtonPlayer::Update() {
    const engine::BoxCollider* own = box.get();
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!Cantouch || !own || !cam || engine::Time::timeScale() < kLeastTimeScale)
        return;
    const engine::PhysicsScene3D scene = engine::Physics3D::Of(world()).scene();
    // Each button looks at all touches by itself, so two fingers on two halves drive both rats in
    // the same frame.
    for (const engine::Touch& t : engine::Input::touches()) {
        const engine::gfx::Ray r = cam->ScreenPointToRay(t.position);
        const engine::RaycastHit hit = scene.Raycast({r.origin, r.direction});
        if (hit.collider != own)
            continue;
        switch (t.phase) {
        case engine::TouchPhase::Began:
            ButtonPointerDown();
            break;
        case engine::TouchPhase::Moved:
            ButtonPointerHold();
            break;
        case engine::TouchPhase::Ended:
        // A touch the platform takes away counts as a release, or the rat would run on.
        case engine::TouchPhase::Canceled:
            ButtonPointerUp();
            break;
        // Nothing to send: the velocity set by the press lasts without being renewed.
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}
