/*
 * Runs a mini-golf shot as a coroutine that works alongside the physics callbacks. AddForce pushes
 * the ball and starts the stop check, which watches the speed; meanwhile a barrier hit slows the
 * ball, and a hole entry halts it and raises hasTriggerPins, which tells the check to draw the
 * ball in and score. The flags isHide and hiding_ keep the check from hiding a ball the hole has
 * already hidden. EnumShowingBall clears the flags of the last shot and grows the ball back.
 */
#include "games/ball/mini-golf/mini_golf_ball.h"

#include "games/ball/mini-golf/mini_golf_game_controller.h"
#include "games/ball/mini-golf/mini_golf_trigger_touchable.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

void Play(const char* name, float volume = 1.0f) {
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(name, volume);
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void MiniGoftBall::Start() {
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        timeShowing = c->timeShowingPista;
}

void MiniGoftHole::Start() {
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        timeShowing = c->timeShowingPista;
}

// ---- the shot ----------------------------------------------------------------

float MiniGoftBall::speed() const {
    const engine::Rigidbody2D* rb = thisRigidbody2D.get();
    return rb ? glm::length(rb->velocity()) : 0.0f;
}

// Pushes against the given direction, so a pull of (0, -2) with force 150 gives a push of (0,
// 300). The body has to turn dynamic first, because Stop leaves it kinematic and a kinematic body
// ignores forces. While a check is running no second one starts, so the turn is not passed twice.
void MiniGoftBall::AddForce(glm::vec3 direction) {
    if (MiniGolfTriggerTouchable* input = triggerTouchable.get())
        input->SetColliderOn(false);
    engine::Rigidbody2D* rb = thisRigidbody2D.get();
    if (!rb)
        return;
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->AddForce({force * -direction.x, force * -direction.y}, engine::ForceMode2D::Force);
    if (!checking_)
        StartRoutine(EnumCheckBallStop());
}

engine::Routine MiniGoftBall::EnumCheckBallStop() {
    checking_ = true;
    // The force changes the speed only at a later physics step; without this wait the loop below
    // could read a resting ball and end the shot at once.
    co_await engine::WaitForSeconds{kFirstCheckWait};
    while (speed() > kStopSpeed)
        co_await engine::WaitForEndOfFrame{};
    while (hasTriggerPins) {
        co_await engine::WaitForEndOfFrame{};
        const MiniGoftHole* h = hole.get();
        if (!h)
            break;
        const glm::vec3 at = transform().position();
        const glm::vec3 goal = h->transform().position();
        // Moves a share of the remaining way each frame: a 0.02 s frame covers a tenth of it. The
        // clamp keeps a frame longer than 0.2 s from overshooting the hole.
        const float step = std::clamp(engine::Time::deltaTime() * kDrawInRate, 0.0f, 1.0f);
        transform().setPosition(at + (goal - at) * step);
        if (glm::length(glm::vec2(goal - transform().position())) < kInHoleDistance) {
            if (MiniGolfGameController* c = MiniGolfGameController::Instance())
                c->UpdateScore(c->PlayerTurn, 1);
            hasTriggerPins = false;
        }
    }
    Stop();
    MiniGolfGameController* c = MiniGolfGameController::Instance();
    // Remembered before the waits below, so the turn passes to the shooter's opponent even if
    // PlayerTurn changes meanwhile.
    const GamePlayer shooter = c ? c->PlayerTurn : GamePlayer::P1;
    // After a hole entry isHide is already set and the shrinking has begun, so only a ball that
    // stopped elsewhere is hidden here.
    if (!isHide) {
        StartRoutine(EnumHidingBall());
        co_await engine::WaitWhile{[this] { return hiding_; }};
    }
    co_await engine::WaitForSeconds{2.0f * timeShowing};
    checking_ = false;
    // Looked up again because the controller may have gone during the waits. checking_ is cleared
    // first, so a listener that shoots straight away gets a new stop check.
    if ((c = MiniGolfGameController::Instance()))
        c->OnChangePlayerTurn.Invoke(MiniGolfGameController::GetOtherPlayer(shooter));
}

void MiniGoftBall::Stop() {
    if (engine::Rigidbody2D* rb = thisRigidbody2D.get()) {
        // Both steps count: a kinematic body would keep gliding with whatever velocity it still
        // had.
        rb->setVelocity({0.0f, 0.0f});
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void MiniGoftBall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasTriggerPins || !other.object().CompareTag(kHoleTag))
        return;
    hasTriggerPins = true;
    Play("InHole");
    Stop();
    if (MiniGoftHole* h = other.GetComponent<MiniGoftHole>())
        h->PlayEffect();
    // Set before the hiding routine starts, since that routine reads target to decide whether the
    // ball moves while it shrinks.
    target = other.object().handle();
    StartRoutine(EnumHidingBall());
}

void MiniGoftBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject()->CompareTag(kBarrierTag))
        return;
    const float s = speed();
    volume = 1.0f;
    // Slower hits sound softer: with magnitudeVelocity 12, a speed of 6 plays at 0.5, and 12 or
    // more at full volume.
    if (magnitudeVelocity > s && s != 0.0f)
        volume = s / magnitudeVelocity;
    Play("Collision", volume);
    // A decay rate of 0.3 leaves 70 percent of the velocity after each barrier hit.
    if (engine::Rigidbody2D* rb = thisRigidbody2D.get())
        rb->setVelocity(rb->velocity() * (1.0f - speedDecayRate));
}

// ---- showing and hiding ------------------------------------------------------

engine::Routine MiniGoftBall::EnumHidingBall() {
    hiding_ = true;
    isHide = true;
    // Ends a growth tween still running, which would otherwise work against the shrinking.
    engine::KillTweens(object());
    if (const engine::Object* t = target.get())
        engine::DOMove(transform(), t->transform().position(), timeShowing);
    engine::DOScale(transform(), 0.0f, timeShowing);
    co_await engine::WaitForSeconds{timeShowing};
    transform().setLocalScale(glm::vec3(0.0f));
    hiding_ = false;
}

void MiniGoftBall::EnumShowingBall() {
    SetRing(false);
    hasTriggerPins = false;
    isHide = false;
    // A leftover target would make the next ball that misses slide to the old hole while it
    // shrinks.
    target.reset();
    StartRoutine(Showing());
}

engine::Routine MiniGoftBall::Showing() {
    engine::KillTweens(object());
    engine::DOScale(transform(), 1.0f, timeShowing);
    co_await engine::WaitForSeconds{timeShowing};
    transform().setLocalScale(glm::vec3(1.0f));
}

void MiniGoftBall::SetRing(bool on) {
    if (engine::Object* ring = CircleWhiteOutSide.get())
        ring->SetActive(on);
}

void MiniGoftHole::PlayEffect() {
    if (engine::ParticleSystem* burst = effectInHole.get())
        burst->Play();
}

void MiniGoftHole::EnumShowingHole() {
    // Two growth routines at once would both write the scale, so the earlier one is stopped.
    if (showing_)
        StopRoutine(showing_);
    showing_ = StartRoutine(Showing());
}

engine::Routine MiniGoftHole::Showing() {
    // A timeShowing of zero skips the loop, and with it the division, and the hole appears at full
    // size.
    for (float elapsed = 0.0f; elapsed < timeShowing;) {
        elapsed += engine::Time::deltaTime();
        transform().setLocalScale(glm::vec3(std::clamp(elapsed / timeShowing, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    transform().setLocalScale(glm::vec3(1.0f));
    showing_ = {};
}
