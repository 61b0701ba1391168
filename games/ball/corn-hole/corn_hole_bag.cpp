/*
 * Takes one bag from its waiting place through the throw, the landing, the scoring and its
 * removal. A throw starts three routines side by side: one moves the bag, one brings the camera to
 * the hole and one checks at intervals where the bag lies. They meet through flags: isFlying holds
 * back scoring and contacts, allowToContinue delays the end of the turn for the camera, and
 * turnDone delays the removal of a scored bag. A bag that scores fires OnCheckOutSide, so that
 * bags already on the board check whether they were pushed off. SetUp must come first, since it
 * supplies the player, the controller and the starting place.
 */
#include "games/ball/corn-hole/corn_hole_bag.h"

#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_controller.h"
#include "games/ball/corn-hole/corn_hole_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr const char* kBagTag = "Palla";
constexpr const char* kBoardTag = "Box";
constexpr glm::vec3 kLandedScale{0.8f};

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void CornHoleBag::SetUp(CornHolePlayer& player) {
    player_ = player.handleAs<CornHolePlayer>();
    if (engine::SpriteRenderer* s = spriteBag.get())
        s->color = player.Color;
    controller_ = engine::Handle<CornHoleGameController>();
    if (CornHoleGameController* c = CornHoleGameController::Instance()) {
        controller_ = c->handleAs<CornHoleGameController>();
        // Removing before adding leaves one subscription even when SetUp runs twice on the same
        // bag.
        c->OnCheckOutSide.RemoveAll(this);
        c->OnCheckOutSide.Add(this, [this] { CheckOutSideBag(); });
        if (engine::Object* launch = c->BagLaunchPoint.get())
            startingPos = launch->transform().position();
    }
    if (engine::TrailRenderer* t = trailRenderer.get()) {
        t->colorGradient = player.GradientColor;
        t->emitting = false;
        t->setEnabled(false);
    }
    if (engine::SpriteRenderer* a = spriteActiveCircle.get()) {
        a->color = {player.Color.r, player.Color.g, player.Color.b, 0.2f};
        a->setEnabled(false);
    }
    if (engine::Object* shadow = Shadow.get())
        shadow->SetActive(false);
    // While the bag is in this state both contact handlers ignore it. The body and the box
    // collider stay off until the landing.
    cornHoleBagState = CornHoleBagState::InUI;
    SetSimulated(false);
    if (auto* box = GetComponent<engine::BoxCollider2D>())
        box->setEnabled(false);
}

void CornHoleBag::OnDestroy() {
    // The subscribed lambda holds `this`, so it must not outlive the bag.
    if (CornHoleGameController* c = controller_.get())
        c->OnCheckOutSide.RemoveAll(this);
}

engine::Rigidbody2D* CornHoleBag::body() const {
    return GetComponent<engine::Rigidbody2D>();
}

glm::vec2 CornHoleBag::position() const {
    return glm::vec2(transform().position());
}

void CornHoleBag::SetSimulated(bool on) {
    if (engine::Rigidbody2D* rb = body()) {
        rb->setSimulated(on);
        // The transform is moved by hand while the body is off, so the body has to be brought to
        // the same place before physics takes over.
        if (on)
            rb->setPosition(position());
    }
}

void CornHoleBag::SetCircleCollider(bool on) {
    if (auto* circle = GetComponent<engine::CircleCollider2D>())
        circle->setEnabled(on);
}

void CornHoleBag::SetLayerInOrder(int order) {
    if (engine::SpriteRenderer* s = spriteBag.get())
        s->sortingOrder = order;
}

float CornHoleBag::GetYPosition() const {
    return transform().position().y;
}

void CornHoleBag::AddForce(glm::vec2 force) {
    if (engine::Rigidbody2D* rb = body())
        rb->AddForce(force);
}

bool CornHoleBag::CanGotScore() const {
    return CanGotScore(position());
}

bool CornHoleBag::CanGotScore(glm::vec2 p) const {
    // The edges belong to the area: a bag exactly on minXGotScore counts.
    return p.x >= minXGotScore && p.x <= maxXGotScore && p.y >= minYGotScore && p.y <= maxYGotScore;
}

void CornHoleBag::Play(const char* sound) const {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

// ---- ready and held ------------------------------------------------------------

void CornHoleBag::ActiveWhenDraging(bool isActive) {
    // False puts the bag back in its ready place, shows its circle and makes it playable. True is
    // the pick-up: the bag scales to its drag size and the circle goes away.
    if (!isActive) {
        transform().setLocalScale(localScaleWhenDrag);
        if (engine::SpriteRenderer* a = spriteActiveCircle.get())
            a->setEnabled(true);
        engine::DOMove(transform(), startingPos, kReadySeconds);
        // The handle is set while this scaling runs, and ScaleTo clears it at the end. Until then
        // neither branch starts another scaling.
        if (!readyScale_)
            readyScale_ =
                StartRoutine(ScaleTo(localScaleWhenDrag, glm::vec3(1.0f), kReadySeconds, true));
        cornHoleBagState = CornHoleBagState::InGame;
        return;
    }
    transform().setLocalScale(glm::vec3(1.0f));
    if (!readyScale_)
        StartRoutine(ScaleTo(glm::vec3(1.0f), localScaleWhenDrag, kReadySeconds, false));
    if (engine::SpriteRenderer* a = spriteActiveCircle.get())
        a->setEnabled(false);
}

engine::Routine CornHoleBag::ScaleTo(glm::vec3 from, glm::vec3 to, float seconds, bool remember) {
    // Time is added before the scale is set, so the last pass is clamped to 1 and ends exactly on
    // `to`, with no extra frame. A duration of 0 leaves the scale alone.
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += engine::Time::deltaTime();
        transform().setLocalScale(from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
        if (elapsed < seconds)
            co_await engine::NextFrame{};
    }
    if (remember)
        readyScale_ = {};
}

// ---- the throw -----------------------------------------------------------------

// The release carries a velocity in world units per second; the throw routine is
// what lands, scores and ends the turn, so the release starts it, with a `dir`
// that makes the flight cover `reachSeconds` of the release's speed.
void CornHoleBag::Throw(glm::vec2 velocity) {
    // A zero, infinite or NaN speed gives no usable flight. The bag goes back to its ready place
    // and the turn goes on, because no Flight is started to end it.
    if (!Finite(velocity) || glm::length(velocity) <= 0.0f) {
        engine::Log::Info("CornHoleBag: a release without a speed throws nothing");
        ActiveWhenDraging(false);
        return;
    }
    if (engine::Rigidbody2D* rb = body())
        rb->setVelocity(velocity);
    // Kept for the landing, because Flight switches the body off and moves the bag itself.
    slide_ = velocity * landingSlide;
    // Flight covers dir * kFlightSpeed each second, so dividing by speed and duration leaves
    // velocity * reachSeconds as the whole distance: 10 units per second with a reach of 0.5 lands
    // 5 units away. kFlightSeconds must therefore match the length of Flight's two loops together.
    Throw(velocity * (reachSeconds / (kFlightSpeed * kFlightSeconds)), 0.0f);
}

void CornHoleBag::Throw(glm::vec2 dir, float /*force*/) {
    Play("Throw");
    thrown = true;
    if (CornHoleGameController* c = controller_.get())
        c->stateControlBag = StateControlBag::NotAllow;
    StartRoutine(CameraFollow());
    StartRoutine(Flight(dir));
    Watch();
}

void CornHoleBag::Watch() {
    StartRoutine(HoleWatch());
}

engine::Routine CornHoleBag::CameraFollow() {
    // Flight clears allowToContinue as it starts, and this loop sets it again on each frame below
    // the line. A short throw that never gets this high can so still end its turn.
    while (GetYPosition() < kCameraFollowFromY) {
        allowToContinue = true;
        co_await engine::NextFrame{};
    }
    allowToContinue = false;
    CornHoleGameController* c = controller_.get();
    CornHoleCamera* cam = c ? c->cornHoleCamera.get() : nullptr;
    engine::Camera* view = cam ? cam->camera() : nullptr;
    if (!view) {
        // There is no camera to wait for, so the end of the turn is released at once.
        allowToContinue = true;
        co_return;
    }
    const float noted = view->orthographicSize;
    engine::Object* holePoint = c->BagHolePoint.get();
    const glm::vec3 hp = holePoint ? holePoint->transform().position() : glm::vec3(0.0f);
    // Keeps the camera's own z, so it moves only across the board.
    const glm::vec3 target{hp.x, hp.y, cam->transform().position().z};
    for (CornHolePlayer* p : {c->RedPlayer.get(), c->BluePlayer.get()})
        if (p)
            p->OnMoveUiPlayerOutSide.Invoke(true);
    for (float elapsed = 0.0f;;) {
        elapsed += engine::Time::deltaTime();
        const float f = std::clamp(elapsed / timeMoveToHole, 0.0f, 1.0f);
        // The position starts from where the camera is now, so each step takes a share of what is
        // left, while the zoom runs evenly from its noted size. After steps of 0.1 and 0.2 the
        // camera has done 28% of the way and the zoom 20%. At f = 1 both arrive exactly.
        const glm::vec3 at = cam->transform().position();
        cam->transform().setPosition(at + (target - at) * f);
        view->orthographicSize = noted + (minSizeCamera - noted) * f;
        if (elapsed >= timeMoveToHole)
            break;
        co_await engine::NextFrame{};
    }
    allowToContinue = true;
}

engine::Routine CornHoleBag::Flight(glm::vec2 dir) {
    CornHoleGameController* c = controller_.get();
    auto boardColliders = [this](bool on) {
        if (CornHoleGameController* ctl = controller_.get())
            for (engine::Collider2D* col : {ctl->HoleCollider.get(), ctl->BoardCollider.get()})
                if (col)
                    col->setEnabled(on);
    };
    // Off during the flight, so that the bag can pass over the board and the hole without touching
    // them; the landing turns them on again.
    boardColliders(false);
    // The bag flies over the others: the body waits for the landing.
    SetSimulated(false);
    allowToContinue = false;
    isFlying = true;
    const glm::vec3 noted = transform().localScale();
    const float r = engine::Random::Range(-360.0f, 360.0f);
    if (engine::TrailRenderer* t = trailRenderer.get()) {
        t->Clear();
        t->setEnabled(true);
        t->emitting = true;
    }
    const glm::vec3 step{dir.x, dir.y, 0.0f};
    float elapsed = 0.0f;
    // The rise lasts one second: the bag grows towards highestLocalScale and turns by 2r degrees.
    // The fall below takes another second, shrinks it to the landed size and turns it by r, so r =
    // 90 gives 180 and then 90 degrees.
    while (elapsed < 1.0f) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        transform().setPosition(transform().position() + step * dt * kFlightSpeed);
        transform().Rotate({0.0f, 0.0f, r * 2.0f * dt});
        transform().setLocalScale(noted + (highestLocalScale - noted) * std::min(elapsed, 1.0f));
    }
    // At the top of the flight, between growing and shrinking, the controller is told to deal with
    // the drawing order.
    if (c)
        c->OnSpriteBagSortingOrderHasThrowed(*this);
    elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        transform().setPosition(transform().position() + step * dt * kFlightSpeed);
        transform().Rotate({0.0f, 0.0f, r * dt});
        transform().setLocalScale(highestLocalScale +
                                  (kLandedScale - highestLocalScale) * std::min(elapsed, 1.0f));
        // From here HoleWatch and the contact handlers take the bag as landed.
        if (elapsed > 0.98f)
            isFlying = false;
    }
    isFlying = false;
    if (engine::TrailRenderer* t = trailRenderer.get())
        t->emitting = false;

    // Landing.
    Play("PutInBoard");
    // The body first takes up the landing spot and only then gets the saved slide.
    SetSimulated(true);
    if (engine::Rigidbody2D* rb = body())
        rb->setVelocity(slide_);
    if (auto* box = GetComponent<engine::BoxCollider2D>())
        box->setEnabled(true);
    boardColliders(true);
    // Gives the slide time to carry the bag on before its place is judged.
    co_await engine::WaitForSeconds{kLandWait};
    // Decided once and used twice, so a bag that was shrunk as a miss is also the one destroyed
    // below.
    const bool onBoard = CanGotScore();
    if (!onBoard)
        co_await EnumDestroyAnim(timeDestroy / 2.0f, nullptr);
    co_await engine::WaitUntil(std::function<bool()>([this] { return allowToContinue; }));
    // Set before SwitchTurn because EnumDestroy waits for it before removing a bag that fell in
    // the hole.
    turnDone = true;
    if (CornHoleGameController* ctl = controller_.get())
        ctl->SwitchTurn();
    // Last, because this routine runs on the very object it destroys.
    if (!onBoard)
        world().Destroy(&object());
}

engine::Routine CornHoleBag::HoleWatch() {
    for (;;) {
        co_await engine::WaitForSeconds{kWatchEvery};
        CornHoleGameController* c = controller_.get();
        CornHolePlayer* owner = player_.get();
        if (isFlying || removing_ || !c || !owner)
            continue;
        // The hole is tested before the board, so a bag lying in it gets 3 and not 1. A bag that
        // was already counted on the board and then slides in gets the 3 on top of its 1.
        if (c->IsBagInHole(position())) {
            if (CanGotScore() && !isInHole) {
                isInHole = true;
                c->UpdateScore(owner->gamePlayer, 3, false);
                c->ShowEffectInHole(owner->gamePlayer);
                // Set before the removal starts, so that later passes and a pending CheckOutSide
                // leave this bag alone.
                removing_ = true;
                StartRoutine(EnumDestroy(nullptr));
                c->OnCheckOutSide.Invoke();
            }
        } else if (CanGotScore() && !isInBoard) {
            // Remembers that the point was given, so it is given once however long the bag lies
            // there.
            isInBoard = true;
            c->UpdateScore(owner->gamePlayer, 1, false);
            c->OnCheckOutSide.Invoke();
        }
    }
}

void CornHoleBag::CheckOutSideBag() {
    // Only a bag that holds a board point can lose one.
    if (!isInBoard || removing_ || !object().activeInHierarchy())
        return;
    // The delay gives a pushed bag time to slide. The conditions are tested again afterwards,
    // since the bag may have come to rest inside or begun its removal meanwhile.
    Invoke("CheckOutSide", kWatchEvery, [this] {
        if (removing_ || CanGotScore() || !isInBoard)
            return;
        removing_ = true;
        StartRoutine(EnumDestroy([this] {
            // Takes back the 1 from the board, so a bag that was pushed off ends at 0. It is
            // booked once the shrinking is over.
            if (CornHoleGameController* c = controller_.get(); c && player_)
                c->UpdateScore(player_->gamePlayer, -1, false);
        }));
    });
}

engine::Routine CornHoleBag::EnumDestroyAnim(float duration, std::function<void()> onComplete) {
    Play("Destroy");
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += engine::Time::deltaTime();
        const glm::vec3 s = transform().localScale();
        // Each frame takes a share of the scale that is left. Over the full timeDestroy the last
        // share is 1 and the bag ends at zero size; the missed bag's half duration stops at a
        // share of about 0.5, so it ends small but not at zero.
        transform().setLocalScale(s - s * std::clamp(elapsed / timeDestroy, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    if (onComplete)
        onComplete();
}

engine::Routine CornHoleBag::EnumDestroy(std::function<void()> onComplete) {
    // The callback runs at the end of the shrinking, before the wait below. For a bag from an
    // earlier turn turnDone is already true and that wait passes at once.
    co_await EnumDestroyAnim(timeDestroy, std::move(onComplete));
    // A bag that drops into the hole quickly must still end its own turn.
    co_await engine::WaitUntil(std::function<bool()>([this] { return turnDone; }));
    world().Destroy(&object());
}

// ---- contacts ------------------------------------------------------------------

void CornHoleBag::OnCollisionEnter2D(const engine::Collision2D& c) {
    engine::Object* other = c.gameObject();
    if (!other || !other->CompareTag(kBagTag))
        return;
    CornHoleBag* bag = other->GetComponent<CornHoleBag>();
    engine::Rigidbody2D* rb = body();
    // Both bags must be landed and in play, so one passing overhead or waiting to be thrown
    // neither pushes nor is pushed.
    if (!bag || !rb || cornHoleBagState != CornHoleBagState::InGame ||
        bag->cornHoleBagState != CornHoleBagState::InGame || isFlying || bag->isFlying)
        return;
    const glm::vec2 v = rb->velocity();
    // Only the direction comes from the speed: a velocity of (3, 4) pushes along (0.6, 0.8) with
    // the fixed kPushForce. The speed test also keeps a bag at rest from being normalised.
    if (glm::length(v) > kPushSpeed)
        bag->AddForce(glm::normalize(v) * kPushForce);
}

void CornHoleBag::OnTriggerEnter2D(engine::Collider2D& other) {
    // Flight clears isFlying before it turns the board's colliders on again, so the landing itself
    // gets through. The last flag limits the effect to one per bag.
    if (!other.object().CompareTag(kBoardTag) || isFlying ||
        cornHoleBagState != CornHoleBagState::InGame || hasTriggerWithBoard)
        return;
    hasTriggerWithBoard = true;
    if (landEffect)
        landEffect(position());
}
