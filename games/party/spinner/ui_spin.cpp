/*
 * Turns touch or mouse movement into torque on a 2D body and, once a free spin has slowed, eases
 * the body onto a sector mark and shows that mark's label. Each frame reads the input first, then
 * watches the spin's speed, then matches the sound to it. isSpinning shuts out new drags from the
 * flick until Restart, and isCalculatingResult keeps a second result from starting. Both stay set
 * after the result is shown, so Restart has to run before the next flick.
 */
#include "games/party/spinner/ui_spin.h"

#include "games/common/decider_tool.h"

#include "shell/framework/match_link.h"

#include "foundation/oxbe/int_utils.h"

#include "engine/app/app_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDragHorizontal = 5;
constexpr float kDragVertical = 50;
constexpr float kDragHeld = 5;
constexpr float kDragFree = 0.1f;
// Added on top of kDragFree, so the ramp ends at a drag of 0.1 + 0.9 = 1.0.
constexpr float kDragRamp = 0.9f;
constexpr float kLiftGrace = 0.05f; // seconds
// Far above kLiftGrace, so a lift can't reuse a movement until one has been recorded.
constexpr float kNoMove = 1e9f;

// Wraps an angle into 0 up to but not including 360: -30 gives 330 and 725 gives 5. A value that
// isn't finite counts as 0.
float Positive(float degrees) {
    if (!std::isfinite(degrees))
        return 0.0f;
    float z = std::fmod(degrees, 360.0f);
    if (z < 0)
        z += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360.0f, which has to read as 0.
    return z >= 360.0f ? 0.0f : z;
}

} // namespace

// ---- set-up

UISpin::Snap UISpin::SnapOf(float degrees, bool clockWise, int labels) {
    // At 100 degrees b is 10, so a clockwise spin lands on 90 with index 3 and the other way on
    // 120 with index 4. An angle already on a mark stays there when clockwise but moves a full
    // sector on otherwise. From 350 the upward mark is 360, index 12, which falls back to label 0
    // while the angle stays 360, so the body doesn't swing back.
    const float z = Positive(degrees);
    const float b = std::fmod(z, kSector);
    const float a = clockWise ? z - b : z - b + kSector;
    const int i = Oxbe::Int::round(a / kSector);
    return {a, i < labels ? i : 0};
}

void UISpin::Start() {
    Brimo::MatchLink::SetState(GameState::PLAY);
    if (spinResult)
        spinResult->SetActive(false);
    if (restartButton)
        restartButton->onClick.Add(this, &UISpin::Restart);
    if (nextButton)
        nextButton->onClick.Add(this, &UISpin::PlayNextRandomGame);
}

// ---- update

void UISpin::Update() {
    TrySpin();
    AdjustSpinVelocity();
    AdjustSpinSound();
}

void UISpin::TrySpin() {
    if (!spinBody)
        return;
    using engine::Input;
    const bool touch = Input::touchCount() > 0;
    const engine::Touch first = touch ? Input::GetTouch(0) : engine::Touch{};
    const glm::vec2 p = touch ? first.position : Input::mousePosition();
    const bool pressed =
        touch ? first.phase == engine::TouchPhase::Began : Input::GetMouseButtonDown(0);
    const bool released =
        touch ? first.phase == engine::TouchPhase::Ended : Input::GetMouseButtonUp(0);
    const bool held = touch ? first.phase == engine::TouchPhase::Moved : Input::GetMouseButton(0);
    // A touch that starts on a button is the button's, up to its lift.
    if (pressed) {
        onButton_ = games::OverInterface(p);
        sinceMove_ = kNoMove; // a new touch has not moved yet
    }
    const bool onButton = onButton_;
    if (released)
        onButton_ = false;
    if (isSpinning || onButton || !games::ToolInputLive())
        return;

    // Unscaled time keeps the speed right at any time scale, and the floor prevents a division by
    // zero.
    const float dt = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
    float dx = p.x - prevPos.x;
    // Vertical movement counts double, in the torque as well as in the flick speed: 300 units per
    // second straight up already reaches a minFlickSpeed of 600.
    float dy = 2.0f * (p.y - prevPos.y);
    // A finger often lifts a frame after its last movement: a lift that comes
    // straight after a movement carries that movement and its speed.
    glm::vec2 speed = glm::vec2(dx, dy) / dt;
    if (released && dx == 0 && dy == 0 && sinceMove_ <= kLiftGrace) {
        dx = lastMove_.x;
        dy = lastMove_.y;
        speed = lastSpeed_;
    }
    // A small vertical movement is raised to 5 with its sign kept, so 1.5 units become 3 and then
    // 5. The speed was taken before this, so the flick test isn't affected.
    if (std::abs(dy) > 2.0f && std::abs(dy) < 5.0f)
        dy = std::copysign(5.0f, dy);
    horizontal = std::abs(dx) > std::abs(dy);
    if (held && (p != prevPos)) {
        lastMove_ = {dx, dy};
        lastSpeed_ = speed;
        sinceMove_ = 0;
    } else {
        sinceMove_ += dt;
    }

    if (pressed) {
        // A prevPos near the origin means no point is held yet. The first press only stores its
        // position; otherwise the distance from the screen corner would count as movement.
        if (glm::length(prevPos) <= 0.01f) {
            prevPos = p;
            horizontal = false; // no movement against the point just taken
            return;
        }
        spinBody->setAngularDrag(horizontal ? kDragHorizontal : kDragVertical);
        if (spinResult)
            spinResult->SetActive(false);
        // A press on a body that still turns fast enough becomes a free spin at once, without
        // waiting for a release.
        if (std::abs(spinBody->angularVelocity()) > minSpinVelocity) {
            StartSpin(dx, dy);
            ApplyTorque(p, dx, dy);
            return;
        }
    }
    if (released) {
        // The flick's speed is per second, so it reads the same at any frame rate.
        const float v = horizontal ? std::abs(speed.x) : std::abs(speed.y);
        // A release that is too slow stops the body and forgets the point, so the next press
        // starts a new drag.
        if (v < minFlickSpeed) {
            prevPos = glm::vec2(0.0f);
            spinBody->setAngularVelocity(0.0f);
            return;
        }
        StartSpin(dx, dy);
        ApplyTorque(p, dx, dy);
    } else if (held) {
        spinBody->setAngularDrag(kDragHeld);
        ApplyTorque(p, dx, dy);
    }
}

void UISpin::StartSpin(float dx, float dy) {
    if (spinSound)
        spinSound->Play();
    t = 0;
    startSpinTime = engine::Time::realtimeSinceStartup();
    spinBody->setAngularDrag(kDragFree);
    isSpinning = true;
    clockWise = dx < 0 || dy >= 0;
}

void UISpin::ApplyTorque(glm::vec2 p, float dx, float dy) {
    // A mostly sideways movement turns by dx. A vertical one, ties included, depends on the side
    // of the dial: moving up by 10 gives -10 on the left half and +10 on the right, as if the
    // finger pushed the rim.
    float torque = dx;
    if (std::abs(dx) <= std::abs(dy)) {
        const float middle = static_cast<float>(engine::Application::ScreenWidth() / 2);
        torque = p.x < middle ? -dy : dy;
    }
    spinBody->AddTorque(torque);
    // The next frame measures from here, so no movement is applied twice.
    prevPos = p;
}

void UISpin::AdjustSpinVelocity() {
    if (!isSpinning || isCalculatingResult || !spinBody)
        return;
    if (std::abs(spinBody->angularVelocity()) <= kResultSpeed) {
        CalculateResult();
        return;
    }
    // After spinFastDuration the drag climbs for one second of game time: at t = 0.5 it is 0.1 +
    // 0.45 = 0.55, and from t = 1 it holds at 1.0.
    if (engine::Time::realtimeSinceStartup() >= startSpinTime + spinFastDuration) {
        t += engine::Time::deltaTime();
        spinBody->setAngularDrag(kDragFree + kDragRamp * std::clamp(t, 0.0f, 1.0f));
    }
}

void UISpin::AdjustSpinSound() {
    if (!spinSound || !spinBody)
        return;
    const float w = std::abs(spinBody->angularVelocity());
    if (w >= 0.01f && !spinSound->isPlaying())
        spinSound->Play();
    else if (w < 0.01f && spinSound->isPlaying())
        spinSound->Stop();
    // The pitch runs from 0.05 at rest to 3.0 at 1000 degrees per second or more; an eased value
    // of 0.75 gives about 2.26.
    const float eased = engine::Evaluate(pitchEase, std::clamp(w / 1000.0f, 0.0f, 1.0f));
    spinSound->setPitch(0.05f + 2.95f * std::clamp(eased, 0.0f, 1.0f));
}

void UISpin::CalculateResult() {
    if (isCalculatingResult)
        return;
    isCalculatingResult = true;
    StartRoutine(ResultRoutine());
}

// Works from the angle and mark taken at the start and writes the rotation itself on every frame,
// holding the velocity at zero so physics can't carry the body on. The label text is set first,
// but its panel appears only after the snap.
engine::Routine UISpin::ResultRoutine() {
    const float from = Positive(spinBody ? spinBody->rotation() : 0.0f);
    const Snap snap = SnapOf(from, clockWise, static_cast<int>(spinResults.size()));
    if (spinResultText)
        spinResultText->text =
            spinResults.empty() ? std::string() : spinResults[static_cast<std::size_t>(snap.index)];
    float progress = 0;
    while (progress < 1.0f) {
        if (spinBody) {
            spinBody->setAngularVelocity(0.0f);
            spinBody->setRotation(from +
                                  (snap.degrees - from) * engine::Evaluate(endEase, progress));
        }
        co_await engine::NextFrame{};
        progress = std::min(1.0f, progress + engine::Time::deltaTime() / kSnapSeconds);
    }
    // The last pass of the loop eased from a progress below 1, so the exact mark is set here.
    if (spinBody) {
        spinBody->setAngularVelocity(0.0f);
        spinBody->setRotation(snap.degrees);
    }
    engine::Log::Info("Spinner: the spinner points at " + std::to_string(snap.index));
    games::PlayToolSound("GameOver1");
    if (spinSound)
        spinSound->Stop();
    if (spinResult)
        spinResult->SetActive(true);
    shown_ = spinResultText ? spinResultText->text : std::string();
    ++results_;
}

void UISpin::Restart() {
    games::LogToolReplay();
    games::PlayToolSound("Btn");
    // Stops a snap that is still under way; it would otherwise go on turning the body and open its
    // result after the restart.
    StopAllRoutines();
    isSpinning = false;
    isCalculatingResult = false;
    // The next press starts a fresh drag rather than measuring from the last one.
    prevPos = glm::vec2(0.0f);
    if (spinResult)
        spinResult->SetActive(false);
    if (spinResultText)
        spinResultText->text.clear();
}

void UISpin::PlayNextRandomGame() {
    games::NextRandomEntry();
}
