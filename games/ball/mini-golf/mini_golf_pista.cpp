/*
 * Animates the courses: a course passes SetUp, Show and Hide on to its obstacles, and each
 * obstacle runs one scaling routine at a time. SetUp has to come first, since it stores the scale
 * that Grow and Shrink multiply. After a full Shrink the obstacle is back in the state SetUp left
 * it in, apart from its angle.
 */
#include "games/ball/mini-golf/mini_golf_pista.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

// ---- set-up ------------------------------------------------------------------

void MiniGolfOstacolo::SetUp(MiniGoftPista& course, float showTime) {
    pista = course.handleAs<MiniGoftPista>();
    timeShowing = showTime;
    // Place and scale are read before the scale is zeroed; a second SetUp would store zero as the
    // full size.
    startLocalPosition = transform().localPosition();
    defaultScale = transform().localScale();
    transform().setLocalScale(glm::vec3(0.0f));
    object().SetActive(false);
}

void MiniGoftPista::SetUp(float showTime) {
    const auto& children = object().children();
    if (!children.empty())
        BotTarget = children.front()->handle();
    for (const engine::Handle<MiniGolfOstacolo>& o : Ostacolo)
        if (MiniGolfOstacolo* obstacle = o.get())
            obstacle->SetUp(*this, showTime);
}

// ---- update ------------------------------------------------------------------

void MiniGoftPista::Show() {
    ActivePista = true;
    for (const engine::Handle<MiniGolfOstacolo>& o : Ostacolo)
        if (MiniGolfOstacolo* obstacle = o.get())
            obstacle->Show();
}

void MiniGoftPista::Hide() {
    ActivePista = false;
    for (const engine::Handle<MiniGolfOstacolo>& o : Ostacolo)
        if (MiniGolfOstacolo* obstacle = o.get())
            obstacle->Hide();
}

void MiniGolfOstacolo::Show() {
    object().SetActive(true);
    Run(Grow());
}

void MiniGolfOstacolo::Hide() {
    // An inactive obstacle is already shrunk, so there is nothing to animate.
    if (object().activeSelf())
        Run(Shrink());
}

// A course shown and hidden again quickly lets the newer change win.
void MiniGolfOstacolo::Run(engine::Routine routine) {
    if (running_)
        StopRoutine(running_);
    running_ = StartRoutine(std::move(routine));
}

engine::Routine MiniGolfOstacolo::Grow() {
    // With 0.35 s, 0.07 s elapsed gives a fifth of the full size. The clamp catches a last frame
    // that overshoots, and a time of zero skips the loop, so nothing is divided by it.
    for (float elapsed = 0.0f; elapsed < timeShowing;) {
        elapsed += engine::Time::deltaTime();
        transform().setLocalScale(defaultScale * std::clamp(elapsed / timeShowing, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    transform().setLocalScale(defaultScale);
    running_ = {};
}

engine::Routine MiniGolfOstacolo::Shrink() {
    for (float elapsed = 0.0f; elapsed < timeShowing;) {
        elapsed += engine::Time::deltaTime();
        transform().setLocalScale(defaultScale *
                                  std::clamp(1.0f - elapsed / timeShowing, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    running_ = {};
    // The obstacle is put back in place at zero size before it goes inactive, ready for the next
    // Grow.
    transform().setLocalPosition(startLocalPosition);
    transform().setLocalScale(glm::vec3(0.0f));
    object().SetActive(false);
}

void MiniGolfRotate::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s turns 1.8 degrees.
    transform().Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime()});
}
