/*
 * Drives the ball by setting its velocity outright. Start schedules the first Serve, and from then
 * on FixedUpdate times how long the ball has been slow and serves again when that lasts too long.
 * Entering either crab's trigger plays the hit effect and sets a fixed scale, and leaving it
 * scales the ball by height.
 */
#include "games/ball/crab-volley/ball_crabby.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
// Compared with the whole object name, so a renamed crab would no longer count as a hit.
constexpr const char* kRedCrab = "CrabbyRed";
constexpr const char* kBlueCrab = "CrabbyBlue";
} // namespace

// ---- set-up ------------------------------------------------------------------

void BallCrabby::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
}

// The serve runs from the game's start, not from the end of the count.
void BallCrabby::Start() {
    Invoke("Serve", kServeDelay, [this] { Serve(); });
}

void BallCrabby::Serve() {
    // Until this is set FixedUpdate returns early, so the wait before the first serve is not taken
    // for a stall.
    served_ = true;
    slowFor_ = 0.0f;
    // Always downwards. The direction is not normalised: x = 0 gives ballSpeed, x = 1 about 1.41
    // times that.
    MovementBall({engine::Random::Range(-1.0f, 1.0f), -1.0f});
}

// ---- update ------------------------------------------------------------------

void BallCrabby::MovementBall(glm::vec2 direction) {
    if (engine::Rigidbody2D* rb = thisRigidbody.get())
        rb->setVelocity(direction * ballSpeed);
}

void BallCrabby::BallAddForce(glm::vec2 force) {
    if (engine::Rigidbody2D* rb = thisRigidbody.get())
        rb->AddForce(force);
}

// Nothing else ever serves: a ball at rest where no crab reaches would end play.
void BallCrabby::FixedUpdate() {
    const engine::Rigidbody2D* rb = thisRigidbody.get();
    if (!served_ || !rb)
        return;
    // Only unbroken slow time counts; one step at stallSpeed or above resets it.
    slowFor_ =
        glm::length(rb->velocity()) < stallSpeed ? slowFor_ + engine::Time::fixedDeltaTime() : 0.0f;
    if (slowFor_ < stallSeconds)
        return;
    engine::Log::Info("BallCrabby: the ball has stopped; it is served again");
    Serve();
}

void BallCrabby::BallScale() {
    const float y = transform().position().y;
    // Grows with height: 0.9 at y = 0 or below, 0.95 at 0.25, and 1 from 0.5 up.
    const float s = std::clamp(y / 5.0f + 0.9f, 0.9f, 1.0f);
    transform().setLocalScale({s, s, 1.0f});
}

void BallCrabby::HandleEffect() {
    engine::ParticleSystem* fx = explodeEffect.get();
    if (explode) {
        if (fx && fx->isPlaying())
            fx->Stop();
        return;
    }
    // While the effect plays, a further hit adds no sound either; with no effect assigned, the
    // sound plays on every call.
    if (fx && fx->isPlaying())
        return;
    if (fx)
        fx->Play();
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kHitSound);
}

void BallCrabby::BounceBall(const engine::Collision2D& collision) {
    engine::Object* hitter = collision.gameObject();
    engine::Rigidbody2D* rb = thisRigidbody.get();
    if (!hitter || !rb)
        return;
    float width = 1.0f;
    // The lower limit keeps a collider of no width from causing a division by zero.
    if (collision.collider)
        width = std::max(collision.collider->bounds().size().x, 0.0001f);
    // Offset in hitter widths: 0.5 right of the centre of a hitter 2 wide gives 0.25.
    const float x = (transform().position().x - hitter->transform().position().x) / width;
    const float y = hitter->tag() == "Computer" ? engine::Random::Range(-1.0f, -0.5f)
                                                : engine::Random::Range(0.5f, 1.0f);
    rb->setVelocity(glm::vec2(x, y) * ballSpeed);
}

void BallCrabby::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.object().name();
    if (name != kRedCrab && name != kBlueCrab)
        return;
    HandleEffect();
    const float s = transform().position().y < 0.5f ? 1.0f : 0.9f;
    transform().setLocalScale({s, s, 1.0f});
}

void BallCrabby::OnTriggerExit2D(engine::Collider2D& other) {
    const std::string& name = other.object().name();
    if (name == kRedCrab || name == kBlueCrab)
        BallScale();
}
