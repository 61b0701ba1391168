/*
 * Takes one head through running, dying and coming back. A deadly hit sets isDead and starts the
 * Respawn routine, which waits, has SetPlay put one or both snakes back, pauses again and then
 * clears the flags. While isRespawn is set the head neither runs nor turns, and while isDead is
 * set new trigger contacts are ignored. Zone crossings stand apart from this: they just move the
 * head, with isPorta as their guard.
 */
#include "games/arcade/snakes/snakes_head.h"

#include "games/arcade/shared/steer_head.h"
#include "games/arcade/shared/up_axis.h"
#include "games/arcade/snakes/snakes_controller.h"
#include "games/arcade/snakes/snakes_input.h"
#include "games/arcade/snakes/snakes_pool_object.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"

#include <algorithm>

namespace snakes {

// A head at (5, 21.4) in a Box zone comes out at (-5, -21); one at (12.3, 5) in a Porta zone comes
// out at (-12, 5).
glm::vec2 WrapThroughZone(glm::vec2 p, Zone zone) {
    const float x = std::clamp(-p.x, -12.0f, 12.0f);
    const float y = std::clamp(zone == Zone::Box ? -p.y : p.y, -21.0f, 21.0f);
    return {x, y};
}

} // namespace snakes

namespace {

void PlaySound(const char* name) {
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

void PlayEffect(const engine::Handle<engine::ParticleSystem>& effect, glm::vec3 at) {
    if (engine::ParticleSystem* ps = effect.get()) {
        ps->transform().setPosition(at);
        ps->Play();
    }
}

} // namespace

void SnakesHead::Start() {
    arcade::TakeStartPose(*this, rb, defaultPos, defaultUp);
    SetPlay();
}

void SnakesHead::SetPlay() {
    ::SnakesPoolObject* pool = SnakesPoolObject.get();
    if (pool)
        pool->ResetAllObjects();
    transform().setPosition({defaultPos.x, defaultPos.y, transform().position().z});
    arcade::SetUpAxis(transform(), defaultUp);
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setPosition(defaultPos);
        body->setVelocity(glm::vec2(0.0f));
    }
    PlayEffect(SpawnEffect, transform().position());
    PlaySound("Spawn");
    // The growth wait of 1.5 s starts here, while Respawn goes on holding the head for 1 s, so
    // after a death the first part shows about 0.5 s into the new run.
    if (pool)
        pool->Spawn();
}

void SnakesHead::SetScore() {
    if (isUpdateScore)
        return;
    isUpdateScore = true;
    if (Brimo::ZorvController* match = Brimo::ZorvController::Instance())
        match->UpdateScore(!IsRedPlayer, 1, true);
}

void SnakesHead::SetDead() {
    if (isDead)
        return;
    isDead = true;
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity(glm::vec2(0.0f));
    if (::SnakesPoolObject* pool = SnakesPoolObject.get())
        pool->Dead();
    PlayEffect(DeadEffect, transform().position());
    PlaySound("Die");
}

void SnakesHead::SetRespawn() {
    if (isRespawn)
        return;
    isRespawn = true;
    StartRoutine(Respawn());
}

engine::Routine SnakesHead::Respawn() {
    // isUpdateScore is read after this wait and not before, so a revive that comes during it can
    // still turn a restart of both snakes into one of this snake alone.
    co_await engine::WaitForSeconds{kRespawnWait};
    auto* match = dynamic_cast<Brimo::SnakesController*>(Brimo::ZorvController::Instance());
    if (isUpdateScore && match)
        match->SetRestart(IsRedPlayer);
    else
        SetPlay();
    // isRespawn and isDead stay set through this pause, so the head stands at its spawn point and
    // contacts there do not kill it.
    co_await engine::WaitForSeconds{kSpawnPause};
    isRespawn = false;
    isDead = false;
    isUpdateScore = false;
}

void SnakesHead::RevivalPlayerRed() {
    if (isRespawn) {
        // The point that ended the match is taken back: only this snake restarts.
        isUpdateScore = false;
        return;
    }
    SetPlay();
}

void SnakesHead::FixedUpdate() {
    if (!isRespawn)
        arcade::RunAlongUp(transform(), rb.get(), kSpeed);
}

void SnakesHead::Update() {
    if (isTouch && !isRespawn)
        arcade::EaseUpToStick(transform(), SnakesInput.get(), kTurnRate);
}

// Parts are told apart by their parent alone: a part must sit directly under its snake's pool
// object, or the head would take it for the other snake's body.
bool SnakesHead::OwnPart(const engine::Object& other) const {
    const ::SnakesPoolObject* pool = SnakesPoolObject.get();
    return pool && other.parent() == &pool->object();
}

void SnakesHead::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDead)
        return;
    const engine::Object& hit = other.object();
    // A snake never dies on its own body: the first part is shown on the head.
    if (hit.CompareTag("Ball") && !OwnPart(hit)) {
        // Scoring sets isUpdateScore, which later makes Respawn restart both snakes. The head-on
        // case below leaves it out, so no point is given and Respawn resets just this snake.
        SetScore();
        SetDead();
        SetRespawn();
        return;
    }
    if (hit.CompareTag("Player") && &hit != &object()) {
        SetDead();
        SetRespawn();
        return;
    }
    if (isPorta)
        return;
    const bool box = hit.CompareTag("Box");
    if (!box && !hit.CompareTag("Porta"))
        return;
    // Stays set until a zone exit is reported, so a zone entry in between does not mirror the head
    // again.
    isPorta = true;
    const glm::vec3 p = transform().position();
    const glm::vec2 to =
        snakes::WrapThroughZone({p.x, p.y}, box ? snakes::Zone::Box : snakes::Zone::Porta);
    transform().setPosition({to.x, to.y, p.z});
    if (engine::Rigidbody2D* body = rb.get())
        body->setPosition(to);
}

void SnakesHead::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.object().CompareTag("Box") || other.object().CompareTag("Porta"))
        isPorta = false;
}
