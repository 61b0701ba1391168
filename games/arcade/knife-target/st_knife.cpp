/*
 * Lets a player drag a knife with a finger, flick it and get it back, and handles what it hits.
 * Update feeds the touches to Touch, which moves the body step by step and calls MoveKnife when
 * the finger is released. A throw, a target hit and a break all go through Resetknife, which
 * starts a Return stamped with the current throwId_. The first Return to run puts the knife back,
 * clears the throw state and bumps throwId_, so others still waiting give up. The blade show and
 * the start recording are shared with STBot.
 */
#include "games/arcade/knife-target/st_knife.h"

#include "games/arcade/knife-target/st_controller.h"
#include "games/arcade/knife-target/st_target.h"
#include "games/arcade/shared/pin_ball_camera.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

void Play(const char* name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* x = o.get())
        x->SetActive(on);
}

} // namespace

// The handles are taken by value because the routine outlives the call that started it. Show looks
// them up again after the wait, so a blade that is gone by then is skipped.
engine::Routine ShowBrokenBlade(engine::Handle<engine::Object> whole,
                                engine::Handle<engine::Object> broken, float seconds) {
    Show(whole, false);
    Show(broken, true);
    co_await engine::WaitForSeconds{seconds};
    Show(broken, false);
    Show(whole, true);
}

// ---- set-up ------------------------------------------------------------------

void RecordKnifeStart(engine::Component& knife, engine::Handle<engine::Rigidbody2D>& rb,
                      const engine::Handle<engine::Object>& drawn, glm::vec2& position,
                      glm::vec3& scale) {
    if (!rb)
        if (auto* body = knife.GetComponent<engine::Rigidbody2D>())
            rb = body->handleAs<engine::Rigidbody2D>();
    const glm::vec3 p = knife.transform().position();
    position = {p.x, p.y};
    if (engine::Object* d = drawn.get())
        scale = d->transform().localScale();
}

void STKnife::SetUp() {
    RecordKnifeStart(*this, rb, drawn, defaultPos, defaulScale);
    // Adding 360 first brings a negative angle into range: -90 is stored as 270.
    defaulRotation = std::fmod(transform().eulerAngles().z + 360.0f, 360.0f);
    isKill = false;
}

// The distance test is needed beside the flag: a knife being dragged is not thrown yet, but it is
// away from its start.
bool STKnife::AtRest() const {
    const glm::vec3 p = transform().position();
    return !isThrow && std::abs(p.x - defaultPos.x) < 1e-3f && std::abs(p.y - defaultPos.y) < 1e-3f;
}

// ---- touch -------------------------------------------------------------------

void STKnife::Update() {
    // The revive popup and the score notices slow time: the knife is not taken then.
    if (engine::Time::timeScale() < kMinTouchTimeScale)
        return;
    // A held claim is read even with no touches on the screen, so that the end of its finger can
    // still be noticed.
    const auto& touches = world().input().touches();
    if (!touches.empty() || claim_.held())
        Touch(touches);
}

glm::vec2 STKnife::ToWorld(glm::vec2 screen) const {
    if (const engine::Camera* cam = engine::Camera::Main(world())) {
        const glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
        return {p.x, p.y};
    }
    return screen;
}

void STKnife::Touch(const std::vector<engine::Touch>& touches) {
    const auto onMyHalf = [this](glm::vec2 screen) {
        // A world y below 0 is red's half; exactly 0 counts as blue's. isPlayer1 is left holding
        // the side of the last touch tested.
        isPlayer1 = ToWorld(screen).y < 0.0f;
        return isPlayer1 == isRedPlayer;
    };
    const engine::FingerClaim::Result r = claim_.Read(touches, onMyHalf);
    engine::Rigidbody2D* body = rb.get();
    const glm::vec2 p = ToWorld(r.touch.position);
    switch (r.step) {
    case engine::FingerClaim::Step::None:
        return;
    case engine::FingerClaim::Step::Took:
        finId = r.touch.fingerId;
        currentPos = beganPos = p;
        SetDrawnLength();
        if (body)
            body->setPosition(p);
        return;
    case engine::FingerClaim::Step::Moved: {
        currentPos = p;
        // Turns by the step before this one, as direction is updated further down. A step of 0.5
        // in x turns red by -2 degrees and blue by 2.
        Turn(direction.x * (isRedPlayer ? -kDragTurn : kDragTurn));
        // Holds the knife to its own half: a red finger at (1, 2) leaves the knife at (1, 0).
        const glm::vec2 held{p.x, isRedPlayer ? std::min(p.y, 0.0f) : std::max(p.y, 0.0f)};
        direction = held - beganPos;
        SetDrawnLength();
        // The next step is measured from where the knife is held, not from the finger. Lifting
        // that red finger at (1, 2) then gives a flick of (0, 2), straight towards the rival.
        beganPos = held;
        if (body)
            body->setPosition(held);
        return;
    }
    case engine::FingerClaim::Step::Released:
        // The release point is not held to the half: the last flick may cross the line.
        currentPos = p;
        direction = p - beganPos;
        // A knife last held at (1, -2) and released at (1.3, -1.6) has a flick of (0.3, 0.4) and
        // turns by 0.3 * 16 = 4.8 degrees.
        Turn(direction.x * kReleaseTurn);
        MoveKnife(direction);
        isThrow = true;
        finId = -1;
        return;
    case engine::FingerClaim::Step::Lost:
        // A finger lifted while time was slowed: the knife is let go where it is.
        finId = -1;
        return;
    }
}

void STKnife::Turn(float degrees) {
    if (engine::Rigidbody2D* body = rb.get())
        body->setRotation(body->rotation() + degrees);
}

// Works from the recorded scale, so steps do not add up: with a recorded y scale of 1, a step of
// 0.5 gives 1.06.
void STKnife::SetDrawnLength() {
    if (engine::Object* d = drawn.get())
        d->transform().setLocalScale(
            {defaulScale.x, defaulScale.y + glm::length(direction) * defaultScaleY, defaulScale.z});
}

// ---- throw and return --------------------------------------------------------

void STKnife::MoveKnife(glm::vec2 flick) {
    // A second flick is ignored until the knife has returned.
    if (isThrow)
        return;
    isThrow = true;
    // Makes returns from before this throw stale, such as one set by a break during the drag.
    ++throwId_;
    Play("Throw");
    if (engine::Rigidbody2D* body = rb.get()) {
        const float len = glm::length(flick);
        // The flick gives the direction and Speed the pace: (0.3, 0.4) at 26 becomes (15.6, 20.8).
        // A flick of almost no length would divide by zero, so the knife stands still instead, but
        // it still counts as thrown and returns after 1 s.
        body->setVelocity(len > kStillFlick ? flick / len * Speed : glm::vec2(0.0f));
    }
    Resetknife(kThrowReturn);
}

void STKnife::Resetknife(float seconds) {
    StartRoutine(Return(seconds, throwId_));
}

engine::Routine STKnife::Return(float seconds, int throwId) {
    co_await engine::WaitForSeconds{seconds};
    // For example, a throw that hits a target after 0.6 s is returned at 0.85 s by the 0.25 s
    // return. That bumps the id, so the throw's own 1 s return stops here.
    if (throwId != throwId_)
        co_return; // a newer throw (or an earlier return) has taken over
    ++throwId_;
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setPosition(defaultPos);
        body->setRotation(defaulRotation);
    }
    // AtRest reads the transform, so setting it beside the body lets AtRest hold as soon as the
    // return has run.
    transform().setPosition({defaultPos, 0.0f});
    if (engine::Object* d = drawn.get())
        d->transform().setLocalScale(defaulScale);
    direction = {0.0f, 0.0f};
    isThrow = false;
    isKill = false;
}

// ---- contacts ----------------------------------------------------------------

void STKnife::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.object().tag();
    if (tag == kKnifeBallTag)
        HitBall();
    else if (tag == kKnifeTargetTag)
        if (const auto* target = other.GetComponent<STTarget>())
            HitTarget(*target);
}

void STKnife::HitBall() {
    Play("Knife");
    if (PinBallCamera* cam = camAnim.get())
        cam->LeftSideEffect();
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    StartRoutine(ShowBrokenBlade(LamaIntera, LamaRotta, brokenTime));
    // Needed for a knife dragged into the ball, which has no throw return waiting. For a thrown
    // knife the return set by MoveKnife was started earlier and comes due first.
    Resetknife(kBreakReturn);
}

void STKnife::HitTarget(const STTarget& target) {
    if (isKill)
        return;
    // Stays set until Return clears it, so a knife that meets a target again before then scores no
    // second point.
    isKill = true;
    if (PinBallCamera* cam = camAnim.get())
        cam->RightSideEffect();
    Play("Target");
    // Only the other player's target scores; the knife's own shakes and returns.
    if (target.isTargetRed != isRedPlayer)
        if (Brimo::STController* c = controller.get())
            c->UpdateScore(isRedPlayer, 1);
    Resetknife(kHitReturn);
}
