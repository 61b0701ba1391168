/*
 * Moves a character by its stick and trades the crown on contact. Each physics step pushes the
 * body, turns it toward the stick and lays the RedCorona marker over it. Contacts switch pickups
 * off, flip the markers and start routines that change moveSpeed or isStun, wait, and undo the
 * change. Move reads those two values afresh on every step, so a timed change needs no other
 * signal to take hold or to end.
 */
#include "games/arcade/king-crown-chase/king_player.h"

#include "games/arcade/shared/up_axis.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <string>

// ---- set-up -----------------------------------------------------------------------

void KingPlayer::Start() {
    // Taken off its parent, the marker no longer follows by itself; FixedUpdate copies position
    // and rotation to it instead.
    if (engine::Object* crown = RedCorona.get())
        crown->SetParent(nullptr);
    Head = object().handle();
    if (auto* anim = GetComponent<engine::Animation>())
        aniPlayer = anim->handleAs<engine::Animation>();
    isRedPlayer = object().name() == king_crown::kRedName;
}

// ---- update -----------------------------------------------------------------------

float KingPlayer::EffectiveSpeed() const {
    // Only the result is clamped, not the field. With moveSpeed 10000 and setSpeed 20000, mire
    // leaves the field at -10000 and the push at 0, and adding 20000 afterwards gives exactly
    // 10000 again. Clamping the field itself would end at 20000.
    return std::max(0.0f, moveSpeed);
}

void KingPlayer::FixedUpdate() {
    const engine::ui::Joystick* stick = joystick.get();
    Move(stick ? stick->direction() : glm::vec2(0.0f), engine::Time::deltaTime(),
         engine::Time::fixedDeltaTime());
    engine::Object* head = Head.get();
    if (engine::Object* crown = RedCorona.get(); crown && head) {
        crown->transform().setPosition(head->transform().position());
        crown->transform().setRotation(head->transform().rotation());
    }
}

void KingPlayer::Move(glm::vec2 stick, float dt, float fixedDt) {
    engine::Rigidbody2D* body = rigi.get();
    if (isStun) {
        // Cleared on every step of the stun, so speed gained from a knock does not last past the
        // next step.
        if (body)
            body->setVelocity(glm::vec2(0.0f));
        return;
    }
    // A released stick adds no force and no turn; the velocity the body already has is left alone.
    if (stick.x == 0.0f && stick.y == 0.0f)
        return;
    if (engine::Animation* anim = aniPlayer.get())
        anim->Play(king_crown::kRunClip);
    // Only the stick's direction counts: (0.3, 0.4) becomes (0.6, 0.8) and pushes as hard as a
    // full tilt. Tiny lengths become zero because normalizing divides by the length.
    const glm::vec2 d = glm::length(stick) < 1e-5f ? glm::vec2(0.0f) : glm::normalize(stick);
    if (body)
        body->AddForce(d * EffectiveSpeed() * dt);
    if (d == glm::vec2(0.0f))
        return;
    const glm::vec3 up = transform().up();
    // The step handed over is in degrees: a rotateSpeed of 180 with a fixed step of 0.02 s gives
    // 3.6.
    const float next = arcade::TurnDegrees(arcade::UpAxisDegrees({up.x, up.y}),
                                           arcade::UpAxisDegrees(d), rotateSpeed * fixedDt);
    transform().setLocalRotation(glm::angleAxis(glm::radians(next), glm::vec3(0, 0, 1)));
}

// ---- contacts ---------------------------------------------------------------------

void KingPlayer::Show(const engine::Handle<engine::Object>& marker, bool on) {
    if (engine::Object* m = marker.get())
        m->SetActive(on);
}

void KingPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.object();
    if (o.name() == "Corona") {
        o.SetActive(false);
        Show(RedCorona, true);
        RedHaveCorona = true;
    } else if (o.CompareTag("Energy")) {
        o.SetActive(false);
        SpeedUp();
        engine::Log::Info("speed" + std::to_string(moveSpeed));
    } else if (o.CompareTag("Mire")) {
        SpeedSlow();
    }
}

void KingPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* o = collision.gameObject();
    if (!o)
        return;
    if (o->CompareTag("Corona")) {
        o->SetActive(false);
        Show(isRedPlayer ? RedCorona : BlueCorona, true);
        RedHaveCorona = isRedPlayer;
    } else if (o->CompareTag("Player")) {
        // Both markers are set from the flag as it stood before the bump, so these lines have to
        // come before the flip. If it was true, blue is shown, red is hidden and the flag then
        // turns false; flipping first would light the wrong marker.
        Show(BlueCorona, RedHaveCorona);
        Show(RedCorona, !RedHaveCorona);
        if (RedHaveCorona) {
            RedHaveCorona = false;
            Stunned();
        } else {
            RedHaveCorona = true;
        }
    }
}

// ---- timed changes ----------------------------------------------------------------

void KingPlayer::Effect(int index, bool on) {
    // A list shorter than the index skips the visual only; the timed change that asked for it
    // still runs.
    if (index >= static_cast<int>(particle.size()))
        return;
    if (engine::ParticleSystem* p = particle[static_cast<std::size_t>(index)].get()) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
}

void KingPlayer::SpeedUp() {
    StartRoutine(SpeedUpFor());
}

void KingPlayer::SpeedSlow() {
    StartRoutine(SlowFor());
}

void KingPlayer::Stunned() {
    StartRoutine(StunFor());
}

engine::Routine KingPlayer::SpeedUpFor() {
    // Adds and later takes off the same amount instead of restoring a saved speed, so overlapping
    // runs undo themselves in any order: from 30000, two drinks give 70000, then 50000, then
    // 30000. This relies on setSpeed staying the same during the wait.
    moveSpeed += setSpeed;
    Effect(0, true);
    co_await engine::WaitForSeconds{king_crown::kEffectSeconds};
    moveSpeed -= setSpeed;
    Effect(0, false);
}

engine::Routine KingPlayer::SlowFor() {
    // The mirror of the speed-up on the same field, so a drink and mire together cancel out until
    // one of them ends.
    moveSpeed -= setSpeed;
    co_await engine::WaitForSeconds{king_crown::kEffectSeconds};
    moveSpeed += setSpeed;
}

engine::Routine KingPlayer::StunFor() {
    isStun = true;
    Effect(1, true);
    co_await engine::WaitForSeconds{king_crown::kEffectSeconds};
    isStun = false;
    Effect(1, false);
}
