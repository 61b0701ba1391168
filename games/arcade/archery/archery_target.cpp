/*
 * Shows and hides a layout's balls by scaling them, and moves the layout each frame in the kinds
 * that override DoAction. SetConfigActive starts one BallConfig routine per ball and, for hiding,
 * one HideTargetConfig that switches the whole layout off last. DestroyAll reads the balls' active
 * flags to tell whether one is left.
 */
#include "games/arcade/archery/archery_target.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/physics2d/collider2d.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

void ArcheryBersaglio::OnEnable() {
    if (auto* c = GetComponent<engine::Collider2D>())
        c->setEnabled(true);
}

void ArcheryTarget::SetConfigActive(bool value, float time) {
    if (value) {
        object().SetActive(true);
        for (auto& h : balls)
            if (engine::Object* ball = h.get()) {
                // Scale goes to zero before the ball is switched on, so it grows from nothing
                // instead of appearing at full size.
                ball->transform().setLocalScale(glm::vec3(0.0f));
                ball->SetActive(true);
                StartRoutine(BallConfig(h, 0.33f, true));
            }
        return;
    }
    if (!object().activeInHierarchy())
        return;
    // The layout outlasts its balls by half the time: with 0.15 they shrink in 0.15 s and it goes
    // off at 0.225 s.
    StartRoutine(HideTargetConfig(time * 1.5f));
    for (auto& h : balls)
        if (engine::Object* ball = h.get(); ball && ball->activeSelf())
            StartRoutine(BallConfig(h, time, false));
}

bool ArcheryTarget::DestroyAll() const {
    for (const auto& h : balls)
        if (const engine::Object* ball = h.get(); ball && ball->activeSelf() && OnField(*ball))
            return false;
    return true;
}

// A sliding layout keeps going between rounds, so its balls leave the field for good.
bool ArcheryTarget::OnField(const engine::Object& ball) const {
    if (fieldHalf.x <= 0.0f || fieldHalf.y <= 0.0f)
        return true;
    const glm::vec3 p = ball.transform().position();
    return std::abs(p.x) <= fieldHalf.x && std::abs(p.y) <= fieldHalf.y;
}

engine::Routine ArcheryTarget::BallConfig(engine::Handle<engine::Object> ball, float time,
                                          bool value) {
    if (engine::Object* b = ball.get()) {
        // An older tween on this ball would fight the new one over its scale.
        engine::KillTweens(*b);
        engine::Tween t =
            engine::DOScale(b->transform(), value ? glm::vec3(1, 1, 0) : glm::vec3(0.0f), time);
        engine::BindTo(t, *b);
    }
    co_await engine::WaitForSeconds{time};
    // The ball may have been destroyed during the wait, so its handle is resolved again.
    if (engine::Object* b = ball.get())
        b->SetActive(value);
}

engine::Routine ArcheryTarget::HideTargetConfig(float time) {
    co_await engine::WaitForSeconds{time};
    object().SetActive(false);
}

namespace {
// The turn is multiplied on the right, so it is about the layout's own z axis.
void TurnZ(engine::Transform& t, float degrees) {
    t.setLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}
} // namespace

void TargetRotateBackorFront::DoAction() {
    TurnZ(transform(), (isRotationRight ? 1.0f : -1.0f) * rotateSpeed * engine::Time::deltaTime());
}

void TargetRotateCircle::DoAction() {
    TurnZ(transform(), rotateSpeed * engine::Time::deltaTime());
}

void TargetRotateHoriztal::DoAction() {
    glm::vec3 p = transform().position();
    p.x += (isTranformRight ? 1.0f : -1.0f) * tranformSpeed * engine::Time::deltaTime();
    transform().setPosition(p);
}
