/*
 * Runs the flight of one bullet from launch to return. Both ways of firing go through Launch,
 * which puts the body into the simulation and clears available_; Return reverses this. In between,
 * FixedUpdate records the velocity, the collision handler uses that record to bounce or ends the
 * flight, and Update ends it off screen. A waiting bullet ignores all three.
 */
#include "games/ball/beach-ball/beach_ball_bullet.h"

#include "games/ball/beach-ball/beach_ball.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

namespace {

void PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void BeachBallBullet::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRig = rb->handleAs<engine::Rigidbody2D>();
    // A waiting bullet is no obstacle: shots and the ball pass its cannon.
    if (auto* rb = thisRig.get())
        rb->setSimulated(false);
}

// ---- update -----------------------------------------------------------------------

void BeachBallBullet::Fire(const engine::Transform& muzzle) {
    Launch(muzzle, speed);
}

void BeachBallBullet::PowerFire(const engine::Transform& muzzle, float extraSpeed) {
    Launch(muzzle, speed * extraSpeed);
    const glm::vec3 s = muzzle.lossyScale();
    transform().setLocalScale({s.x, s.y, 0.0f});
}

void BeachBallBullet::Launch(const engine::Transform& muzzle, float shotSpeed) {
    PlaySound(kThrowSound);
    const glm::vec3 at = muzzle.position();
    const glm::vec2 v = glm::vec2(muzzle.up()) * shotSpeed;
    // Only x and y come from the muzzle; the bullet keeps its own depth.
    transform().setPosition({at.x, at.y, transform().position().z});
    if (auto* rb = thisRig.get()) {
        rb->setSimulated(true);
        rb->setPosition(glm::vec2(at));
        rb->setVelocity(v);
    }
    oldVelocity = v;
    available_ = false;
}

void BeachBallBullet::Return() {
    // The transform moves first, because the body is then set to the world position that results
    // from it.
    transform().setLocalPosition({0.0f, 0.0f, transform().localPosition().z});
    if (auto* rb = thisRig.get()) {
        rb->setVelocity({0.0f, 0.0f});
        rb->setPosition(glm::vec2(transform().position()));
        rb->setSimulated(false);
    }
    oldVelocity = {0.0f, 0.0f};
    available_ = true;
}

void BeachBallBullet::FixedUpdate() {
    // The bounce needs the velocity from before the contact, and by the time the collision is
    // reported the body's own may already have changed.
    if (auto* rb = thisRig.get(); rb && !available_)
        oldVelocity = rb->velocity();
}

bool BeachBallBullet::OffScreen() const {
    const engine::Camera* c = cam.get();
    if (!c)
        c = engine::Camera::Main(world());
    // With neither an assigned nor a main camera the bullet counts as on screen and flies on.
    // Below, only its centre is tested, and a point exactly on the edge is still on screen.
    if (!c)
        return false;
    const glm::vec3 p = c->WorldToScreenPoint(transform().position());
    const glm::vec2 screen = engine::Camera::ScreenSize();
    return p.x < 0.0f || p.y < 0.0f || p.x > screen.x || p.y > screen.y;
}

void BeachBallBullet::Update() {
    if (!available_ && OffScreen())
        Return();
}

// The wall's own shape is not asked: every side wall turns the bullet back across.
void BeachBallBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (available_)
        return;
    engine::Object* other = collision.gameObject();
    if (!other)
        return;
    // Read before Return moves the bullet, so the effect appears where the hit was.
    const glm::vec2 at = collision.GetContact(0).point;
    if (other->CompareTag(kWallTag)) {
        // A recorded (6, 12) leaves as (-6, 12): the speed is kept, whatever the contact did to
        // the body.
        const glm::vec2 v{-oldVelocity.x, oldVelocity.y};
        if (auto* rb = thisRig.get())
            rb->setVelocity(v);
        oldVelocity = v;
        SpawnEffect(hitEffectWall, at, kEffectSeconds);
        PlaySound(kCollisionSound);
    } else if (other->CompareTag(BeachBall::kTag)) {
        Return();
        SpawnEffect(hitEffectBall, at, kEffectSeconds);
        PlaySound(kCollisionSound);
    }
}

void BeachBallBullet::SpawnEffect(const Effect& effect, glm::vec2 at, float seconds) {
    // An effect is optional, both as an unset function and as one that returns null.
    if (!effect)
        return;
    if (engine::Object* o = effect(world(), at))
        world().Destroy(o, seconds);
}
