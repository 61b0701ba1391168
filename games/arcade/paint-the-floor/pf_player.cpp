/*
 * Moves a painter by its stick and stamps paint along the way of its brush. Each physics step,
 * while the manager says the game is on, sets velocity and heading, then lets DrawPainter cast a
 * ray to the floor and stamp where it hits. PreviousPosition is where the last stamp was tried and
 * CurrentPosition is the brush's latest place, which the bot subclass also steers by. The pick-up
 * routines run beside this, wait out their time and clear isAppliedEffect on the spawner.
 */
#include "games/arcade/paint-the-floor/pf_player.h"

#include "games/arcade/paint-the-floor/floating_joystick.h"
#include "games/arcade/paint-the-floor/paint_decal.h"
#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_manager.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particle_system.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

// Where a ray along `direction` from `origin` meets the floor within the ray length.
engine::RaycastHit FloorHit(glm::vec3 origin, glm::vec3 direction) {
    return engine::Physics3D::Raycast(origin, direction, PFPlayer::kRayLength);
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void PFPlayer::Start() {
    Init();
}

void PFPlayer::Init() {
    // Cleared first, so a painter without a body ends up with an empty handle: SetVelocity then
    // does nothing and TurnTowards turns the transform instead.
    thisRigidbody = engine::Handle<engine::Rigidbody2D>();
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
    // Starting from the brush's real place keeps the first-move distance from being measured from
    // the origin.
    PreviousPosition = BrushPosition();
    if (PaintDecal* b = Brush.get())
        b->texture = squareTexture;
}

// ---- play -------------------------------------------------------------------------

bool PFPlayer::Playing() const {
    const Brimo::PFManager* m = manager.get();
    return m && m->isPlayingGame;
}

void PFPlayer::FixedUpdate() {
    if (!Playing())
        return;
    if (!isCom)
        MovementPainterPlayer();
    if (isFirstTouch)
        DrawPainter();
}

void PFPlayer::MovementPainterPlayer() {
    const FloatingJoystick* stick = floatJoystick.get();
    glm::vec2 d = stick ? glm::vec2(stick->Horizontal(), stick->Vertical()) : glm::vec2(0.0f);
    const float len = glm::length(d);
    // Normalising makes a half-pushed stick as fast as a full one: (0.3, 0.4) becomes (0.6, 0.8).
    // The test avoids dividing by zero and treats a non-finite reading as no input.
    d = std::isfinite(len) && len > 0.00001f ? d / len : glm::vec2(0.0f);
    SetVelocity(d * moveSpeed);

    // Being pushed more than 0.4 units with an idle stick also counts as the first move. The flag
    // stays set afterwards, so the texture routine starts once.
    if (!isFirstTouch && (glm::distance(BrushPosition(), PreviousPosition) > kFirstMoveDistance ||
                          d != glm::vec2(0.0f))) {
        isFirstTouch = true;
        StartRoutine(ChangeTexture());
    }
    if (glm::dot(d, d) < 1e-10f) {
        isMoving = false;
        return;
    }
    if (PFSoundManagement* s = Sound())
        s->Mute(kMoveSound, false);
    isMoving = true;
    TurnTowards(d, rotateSpeed * kHumanTurnFactor * engine::Time::fixedDeltaTime());
}

void PFPlayer::DrawPainter() {
    CurrentPosition = BrushPosition();
    // A resting brush adds no stamps. PreviousPosition is left alone here, so slow creeping adds
    // up until it passes the step.
    if (glm::distance(CurrentPosition, PreviousPosition) <= kPaintStep)
        return;
    // The ray starts on the z = 0 plane and looks for the floor along the painter's forward axis.
    // A miss stamps nothing, yet the position still moves on.
    const engine::RaycastHit hit = FloorHit({CurrentPosition, 0.0f}, transform().forward());
    if (hit)
        if (PaintDecal* b = Brush.get())
            b->HandleHitPoint(false, 0, 1.0f, 0, hit.point, transform().localRotation());
    PreviousPosition = CurrentPosition;
}

engine::Routine PFPlayer::ChangeTexture() {
    // The start is captured by value, so the distance is a straight line from this point: circling
    // within 5 units of it keeps the square brush.
    const glm::vec2 from = glm::vec2(transform().position());
    co_await engine::WaitUntil{[this, from] { return EnoughFar(from); }};
    if (PaintDecal* b = Brush.get())
        b->texture = circleTexture;
}

bool PFPlayer::EnoughFar(glm::vec2 from) const {
    return glm::distance(glm::vec2(transform().position()), from) > kRoundBrushDistance;
}

// ---- buff effects -----------------------------------------------------------------

engine::Routine PFPlayer::SpeedUp(float buffTime, engine::Handle<PFBuffManager> spawner) {
    if (engine::ParticleSystem* p = speedParticle.get())
        p->Play();
    moveSpeed *= 2.0f;
    co_await engine::WaitForSeconds{buffTime};
    if (engine::ParticleSystem* p = speedParticle.get())
        p->Stop();
    moveSpeed *= 0.5f;
    if (PFBuffManager* m = spawner.get())
        m->isAppliedEffect = false;
}

engine::Routine PFPlayer::BombUpCoroutine(float duration, engine::Handle<PFBuffManager> spawner) {
    if (engine::ParticleSystem* p = bombParticle.get())
        p->Play();
    if (PaintDecal* bomb = BombDecal.get()) {
        const engine::RaycastHit hit =
            FloorHit(bomb->transform().position(), transform().forward());
        // The stamp looks into the surface with world y as its up axis, so the painter's heading
        // does not turn it.
        if (hit)
            bomb->HandleHitPoint(false, 0, 1.0f, 0, hit.point,
                                 glm::quatLookAtLH(-hit.normal, glm::vec3(0, 1, 0)));
    }
    // The splash is already painted; the wait only holds back the clearing of the effect flag.
    co_await engine::WaitForSeconds{duration};
    if (PFBuffManager* m = spawner.get())
        m->isAppliedEffect = false;
}

engine::Routine PFPlayer::ScaleUp(float duration, engine::Handle<PFBuffManager> spawner) {
    // Doubling and later halving are exact in binary floating point, so repeated pick-ups leave no
    // drift in size, brush scale or hardness.
    transform().setLocalScale(transform().localScale() * 2.0f);
    if (PaintDecal* b = Brush.get()) {
        b->scale *= 2.0f;
        b->hardness *= 2.0f;
    }
    co_await engine::WaitForSeconds{duration};
    if (PFBuffManager* m = spawner.get())
        m->isAppliedEffect = false;
    transform().setLocalScale(transform().localScale() * 0.5f);
    if (PaintDecal* b = Brush.get()) {
        b->scale *= 0.5f;
        b->hardness *= 0.5f;
    }
}

// ---- helpers ----------------------------------------------------------------------

void PFPlayer::TurnTowards(glm::vec2 direction, float maxDegrees) {
    // At angle zero the up axis points along +y and angles grow counter-clockwise, hence the
    // swapped arguments: (1, 0), to the right, gives -90.
    const float target = glm::degrees(std::atan2(-direction.x, direction.y));
    const float current = transform().eulerAngles().z;
    // Folding the difference picks the shorter way round: from 350 to 10 the raw -340 becomes +20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    // A remainder smaller than the limit is taken whole, so the turn lands on the target instead
    // of swinging past it.
    const float step = std::abs(delta) <= maxDegrees ? delta : std::copysign(maxDegrees, delta);
    const float angle = current + step;
    if (engine::Rigidbody2D* rb = thisRigidbody.get())
        rb->setRotation(angle);
    else
        transform().setEulerAngles({0.0f, 0.0f, angle});
}

void PFPlayer::SetVelocity(glm::vec2 velocity) {
    if (engine::Rigidbody2D* rb = thisRigidbody.get())
        rb->setVelocity(velocity);
}

PFSoundManagement* PFPlayer::Sound() const {
    return sound ? sound.get() : PFSoundManagement::instance();
}

glm::vec2 PFPlayer::BrushPosition() const {
    const PaintDecal* b = Brush.get();
    return glm::vec2(b ? b->transform().position() : transform().position());
}
