/*
 * Handles a single tooth from highlight to press. Click is the one path for a press: it reports to
 * OnCallback, marks the tooth as used, jolts mouth and background and lets the tooth sink. The bot
 * reaches it through PressLater, which shows the outline for a while first. The movements run as
 * routines over several frames.
 */
#include "games/party/crocodile-dentist/cd_tooth.h"

#include "foundation/quov/quov_sound_management.h"
#include "foundation/utils/vibrate_handler.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

// ---- set-up -----------------------------------------------------------------------

void CDTooth::Start() {
    // The first child is taken as the outline, so the order of the children matters; without
    // children the outline calls do nothing.
    if (!object().children().empty())
        outline_ = object().children().front()->handle();
}

// ---- update -----------------------------------------------------------------------

void CDTooth::Outline(bool on) {
    if (isClick)
        return;
    if (engine::Object* o = outline_.get())
        o->SetActive(on);
}

void CDTooth::Click() {
    // Hidden directly and not through Outline, which ignores calls once isClick is set.
    if (engine::Object* o = outline_.get())
        o->SetActive(false);
    if (isClick)
        return;
    // The game rules react first, so the sounds and the vibration of a turn change or a bite come
    // before those of the press.
    if (OnCallback)
        OnCallback(isDead, *this);
    isClick = true;
    if (auto* sounds = QuovSoundManagement::instance())
        sounds->Play("Push");
    Jolt(*this, openMouth.get(), BG.get(), toothDirection, joltDegrees, RotationTime);
    Duvel_Utils::VibrateHandler::Vibrate();
    StartRoutine(SinkIn());
}

void CDTooth::PressLater() {
    StartRoutine(OutLineDelay());
}

engine::Routine CDTooth::OutLineDelay() {
    co_await engine::WaitForSeconds{kOutlineShowDelay};
    Outline(true);
    co_await engine::WaitForSeconds{kOutlineHoldTime};
    Outline(false);
    // If the tooth was pressed during the waits, Click stops at isClick and no second press is
    // reported.
    Click();
}

// Static, with the routines started on the runner, so the controller can jolt the scene as well as
// a tooth. Left turns by +degrees, Right by -degrees, and other directions not at all.
void CDTooth::Jolt(engine::Component& runner, engine::Object* mouth, engine::Object* bg,
                   ToothDirection direction, float degrees, float time) {
    float angle = 0.0f;
    if (direction == ToothDirection::Left)
        angle = degrees;
    else if (direction == ToothDirection::Right)
        angle = -degrees;
    else
        return;
    for (engine::Object* o : {mouth, bg})
        if (o)
            runner.StartRoutine(RotateBetweenAngles(o->handle(), 0.0f, angle, time));
}

// There and back, each leg over `duration`.
engine::Routine CDTooth::RotateBetweenAngles(engine::Handle<engine::Object> target, float from,
                                             float to, float duration) {
    for (int leg = 0; leg < 2; ++leg) {
        // For 0 to 6.5 degrees the first leg rises to 6.5 and the second returns to 0. Since k is
        // capped at 1, a slow frame still ends exactly on the leg's target.
        const float a = leg == 0 ? from : to, b = leg == 0 ? to : from;
        float t = 0.0f;
        while (t < duration) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
            // Fetched again after each wait, as the target may have been destroyed in between.
            engine::Object* o = target.get();
            if (!o)
                co_return;
            const float k = std::min(1.0f, t / duration);
            o->transform().setLocalEulerAngles({0.0f, 0.0f, a + (b - a) * k});
        }
    }
}

// The pressed tooth sinks into the gum (the "Down State" of its look).
engine::Routine CDTooth::SinkIn() {
    const glm::vec3 start = transform().localPosition();
    float t = 0.0f;
    while (t < pressTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        const float k = std::min(1.0f, t / pressTime);
        // Measured from the start position and not added frame by frame, so the depth doesn't
        // depend on the frame rate: at depth 0.45 the tooth is 0.225 down halfway.
        transform().setLocalPosition(start - glm::vec3(0.0f, pressDepth * k, 0.0f));
    }
}

// ---- draw -------------------------------------------------------------------------

void CDTooth::TurnRed() {
    if (engine::SpriteRenderer* r = look.get())
        r->color = {1.0f, 0.0f, 0.0f, 1.0f};
}
