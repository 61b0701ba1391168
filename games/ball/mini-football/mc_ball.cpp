/*
 * Turns contacts with the ball into game events. MCBall speeds itself up when an object tagged as
 * a player hits it and raises isTouchPlayer, which lets held footballers go, while goals and walls
 * check for the ball's tag and pass the event on to MCSystem. MCSystem calls ResetBall at the
 * restart after a goal.
 */
#include "games/ball/mini-football/mc_ball.h"

#include "games/arcade/shared/up_axis.h"
#include "games/ball/mini-football/mc_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace {
constexpr const char* kPlayerTag = "Player";
} // namespace

// ---- the ball ----------------------------------------------------------------

void MCBall::Awake() {
    QuovSingletonMB<MCBall>::Awake();
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
}

void MCBall::Start() {
    defaultPos = glm::vec2(transform().position());
}

void MCBall::ResetBall() {
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
    transform().setPosition({defaultPos, 0.0f});
    transform().setEulerAngles({defaultRotation.x, defaultRotation.y, 0.0f});
    // Lowered at each restart so that the side that scored is held again until the next touch.
    isTouchPlayer = false;
}

// A touch sends the ball on a fifth faster, the way it was going.
void MCBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    engine::Rigidbody2D* body = rb.get();
    if (!other || !body || other->tag() != kPlayerTag)
        return;
    isTouchPlayer = true;
    const glm::vec2 v = body->velocity();
    body->setVelocity({0.0f, 0.0f});
    // The old velocity is cleared first because the impulse adds to it. The change is impulse over
    // mass: at mass 1 a ball going (0, 10) leaves at (0, 12), while a heavier one gains less.
    body->AddForce(kTouchBoost * v, engine::ForceMode2D::Impulse);
    arcade::SetUpAxis(transform(), v);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kKickSound);
}

// ---- the edges ---------------------------------------------------------------

void MCTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() != MCBall::kTag)
        return;
    if (MCSystem* sys = mcSystem.get())
        sys->Goal(*this);
}

void MCMuroSuCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    if (!other || other->tag() != MCBall::kTag)
        return;
    // The spark goes to the ball's centre, not to the point of contact.
    if (MCSystem* sys = mcSystem.get())
        sys->WallHit(object(), glm::vec2(other->transform().position()));
}

void MCEffectHit::Start() {
    Invoke("DestroyEffect", kLife, [this] { DestroyEffect(); });
}

void MCEffectHit::DestroyEffect() {
    world().Destroy(&object());
}
