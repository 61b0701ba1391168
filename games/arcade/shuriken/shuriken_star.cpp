/*
 * Moves the star through its states: lying at a player's place, held by a finger, flying, or
 * carried to a wall after a cut. Each Update sets the collider radius, brings back a star that
 * left the field, and then reads the fingers, which lead through the click handlers to
 * ThrowShuriken. IsRedPlayer records whose star it is and picks the wall a cut carries it to. The
 * counter moves_ changes with each reset, take, throw and carry, so a running Carry notices that
 * it has been overtaken.
 */
#include "games/arcade/shuriken/shuriken_star.h"

#include "games/common/particle_burst.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

// ---- spin --------------------------------------------------------------------

void ShurikenKnifeRotation::Update() {
    // The step is not scaled by the frame time: at 10 degrees a frame the star turns 600 degrees a
    // second at 60 frames, 300 at 30.
    if (IsRotating)
        transform().Rotate({0.0f, 0.0f, speed});
}

// ---- state -------------------------------------------------------------------

glm::vec2 ShurikenKnife::position() const {
    // The body's place wins over the transform's, because the drag and the carry move the body
    // alone.
    if (const engine::Rigidbody2D* body = rb.get())
        return body->position();
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

void ShurikenKnife::SetRadius(float r) {
    if (engine::CircleCollider2D* c = circle.get())
        c->setRadius(r);
}

void ShurikenKnife::StopSpin() {
    if (ShurikenKnifeRotation* s = KnifeRotation.get())
        s->IsRotating = false;
}

void ShurikenKnife::DeactiveTrail() {
    if (engine::Object* t = Trail.get())
        t->SetActive(false);
}

void ShurikenKnife::HitEffect(glm::vec2 at) {
    engine::Object* fx = effectParent.get();
    if (!fx)
        return;
    // One effect object serves all bursts, so a new hit moves it away from the place of the last
    // one.
    fx->transform().setPosition({at, 0.0f});
    if (auto* p = fx->GetComponent<engine::ParticleSystem>())
        p->Play();
}

void ShurikenKnife::SetDefault(GamePlayer player) {
    // Ends a Carry still under way, which would otherwise go on pulling the star towards its wall.
    ++moves_;
    claim_.Drop(); // a star put back is no longer in anyone's hand
    isSellected = false;
    StopSpin();
    SetRadius(kHeldRadius);
    // Read before the star is moved: the side it comes from decides the flag, not the side of the
    // player who receives it.
    IsRedPlayer = position().y <= 0.0f;
    const glm::vec2 to = player == GamePlayer::P1 ? P1Position : P2Position;
    // Body and transform are both set, so whichever of them is read next gives the new place.
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
        body->setPosition(to);
        body->setRotation(0.0f);
    }
    transform().setPosition({to, 0.0f});
    transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    if (engine::Object* t = Trail.get())
        t->SetActive(true);
}

// ---- every frame -------------------------------------------------------------

void ShurikenKnife::Update() {
    const glm::vec2 p = position();
    // The 2.8 of a held or reset star lasts until this frame.
    SetRadius(std::abs(p.y) > kFarY ? kFarRadius : kNearRadius);
    // A NaN fails every comparison and would slip past the limits, hence the separate isfinite
    // tests.
    if (std::abs(p.x) > kFieldLimit || std::abs(p.y) > kFieldLimit || !std::isfinite(p.x) ||
        !std::isfinite(p.y)) {
        // A star lost from the field goes to the opponent of the player it belonged to.
        SetDefault(IsRedPlayer ? GamePlayer::P2 : GamePlayer::P1);
        return;
    }
    ReadFingers();
}

glm::vec2 ShurikenKnife::ToWorld(glm::vec2 screen) const {
    if (const engine::Camera* cam = engine::Camera::Main(world())) {
        const glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
        return {p.x, p.y};
    }
    return screen;
}

// A finger may take the star where the down handler would act on it: on the star's
// half, inside its collider, while touches count, and never above the line against
// the bot.
bool ShurikenKnife::TakesAt(glm::vec2 point) const {
    // Taking is judged with the radius Update has just set: 2.5 near the middle, 1.5 beyond |y| =
    // 5.6. A star at exactly y = 0 counts as lying on the upper half.
    const glm::vec2 star = position();
    const bool onHalf = star.y < 0.0f ? point.y <= 0.0f : point.y >= 0.0f;
    const engine::CircleCollider2D* c = circle.get();
    const float r = c ? c->radius() : kHeldRadius;
    return CanTouch && onHalf && !(isBotMatch && point.y > 0.0f) && glm::length(point - star) <= r;
}

void ShurikenKnife::ReadFingers() {
    // The revive popup slows time: no finger acts then.
    if (engine::Time::timeScale() < kMinTouchTimeScale)
        return;
    const auto& touches = world().input().touches();
    const engine::FingerClaim::Result r =
        claim_.Read(touches, [this](glm::vec2 s) { return TakesAt(ToWorld(s)); });
    using Step = engine::FingerClaim::Step;
    switch (r.step) {
    case Step::Took:
        OnClickDown(ToWorld(r.touch.position));
        // The drag at the same point finds no movement yet, so it only records the point and
        // leaves the swipe timer at zero.
        OnClickDrag(ToWorld(r.touch.position));
        return;
    case Step::Released:
        isSellected = false;
        OnClickUp(ToWorld(r.touch.position));
        return;
    case Step::Lost:
        isSellected = false;
        return;
    case Step::Moved:
    case Step::None:
        break;
    }
    // Every frame the holding finger is down, moved or not, while it is on the star.
    if (!claim_.held())
        return;
    const engine::CircleCollider2D* c = circle.get();
    const float reach = c ? c->radius() : kHeldRadius;
    // A finger that outruns the star by more than the collider radius drags nothing this frame;
    // the star stays where it was until the finger is over it again, though the claim remains.
    for (const engine::Touch& t : touches)
        if (t.fingerId == claim_.finger())
            if (const glm::vec2 p = ToWorld(t.position); glm::length(p - position()) <= reach)
                OnClickDrag(p);
}

// ---- the finger's handlers ---------------------------------------------------

void ShurikenKnife::OnClickDown(glm::vec2 point) {
    if (!CanTouch || (isBotMatch && point.y > 0.0f))
        return;
    isSellected = true;
    // Taking the star also stops a carry.
    ++moves_;
    HitEffect(point);
    IsRedPlayer = point.y <= 0.0f;
    StopSpin();
    SetRadius(kHeldRadius);
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setPosition(point);
    }
    // The swipe is measured from here, unless OnClickDrag moves the start later on.
    startMouseDownPos = point;
    timeSwipe = 0.0f;
}

void ShurikenKnife::OnClickDrag(glm::vec2 point) {
    if (!CanTouch || (isBotMatch && point.y > 0.0f) || !isSellected)
        return;
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setPosition(point);
    }
    currMouseDownPos = point;
    StopSpin();
    const float dt = engine::Time::deltaTime();
    // Only movement along y opens the window; a purely sideways drag leaves the start where it is.
    // The bound is the frame time used as a distance, about 0.017 units at 60 frames a second.
    if (std::abs(point.y - startMouseDownPos.y) > dt) {
        // A swipe is under way: only its last half second counts.
        timeSwipe += dt;
        // The window restarts rather than slides: once more than 0.5 s has added up, the present
        // point becomes the new start, and a lift soon after measures only the short way from
        // there.
        if (timeSwipe > kSwipeWindow) {
            timeSwipe = 0.0f;
            startMouseDownPos = point;
        }
    } else {
        timeSwipe = 0.0f;
        IsRedPlayer = point.y <= 0.0f;
    }
}

void ShurikenKnife::OnClickUp(glm::vec2 point) {
    if (!CanTouch || (isBotMatch && point.y > 0.0f))
        return;
    SetRadius(kHeldRadius);
    StopSpin();
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    const glm::vec2 v = ThrowVelocity(point - startMouseDownPos);
    ThrowShuriken(v.x, v.y);
}

glm::vec2 ShurikenKnife::ThrowVelocity(glm::vec2 swipe) const {
    // With speed 5 the divisor is 5/60, so a swipe is multiplied by 12: (1, 3) gives (12, 36). The
    // frame rate plays no part. speed must not be zero.
    const glm::vec2 v = swipe / (kThrowStep * speed);
    // Each axis is bounded alone, so a long swipe can change direction: (2, 10) becomes (24, 120)
    // and then (24, 60).
    return glm::clamp(v, glm::vec2(-maxThrow), glm::vec2(maxThrow));
}

void ShurikenKnife::ThrowShuriken(float x, float y) {
    ++moves_;
    if (ShurikenKnifeRotation* s = KnifeRotation.get())
        s->IsRotating = true;
    if (engine::Object* t = Trail.get())
        t->SetActive(true);
    // Bounded here as well, since a caller may pass a velocity that did not come from
    // ThrowVelocity.
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity(glm::clamp(glm::vec2(x, y), glm::vec2(-maxThrow), glm::vec2(maxThrow)));
}

// ---- cut, walls and barriers -------------------------------------------------

void ShurikenKnife::MoveForward() {
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    // Red's star goes to the upper wall, blue's to the lower. The new count is handed to the
    // routine as its own number.
    StartRoutine(Carry(IsRedPlayer ? P2WallY : P1WallY, ++moves_));
}

engine::Routine ShurikenKnife::Carry(float toY, int move) {
    const glm::vec2 from = position();
    float t = 0.0f;
    while (t < kCarryTime) {
        co_await engine::NextFrame{};
        // Tested after each wait and before the body is touched, so an overtaken carry never moves
        // a star that has a new holder.
        if (move != moves_)
            co_return; // reset, taken or thrown meanwhile
        t += engine::Time::deltaTime();
        // From y = 7.4 to a wall at 9.6 the star is at 8.5 after 0.25 s. The min keeps a long last
        // frame from passing the wall.
        const float y = from.y + (toY - from.y) * std::min(1.0f, t / kCarryTime);
        if (engine::Rigidbody2D* body = rb.get()) {
            body->setVelocity({0.0f, 0.0f});
            body->setPosition({from.x, y});
        }
    }
    // At the wall: the wall's player has the star (also when no contact was met).
    if (move == moves_)
        SetDefault(toY > 0.0f ? GamePlayer::P2 : GamePlayer::P1);
}

void ShurikenKnife::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    // Only barriers sound and flash here; walls answer the star in their own handler.
    if (!other || other->tag() != kBarrierTag)
        return;
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("Spada_3");
    HitEffect(position());
}
