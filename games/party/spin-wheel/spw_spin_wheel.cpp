/*
 * Drives the physics wheel from start to result. Init takes the labels and clears the state,
 * StartSpin pushes the body, and Update watches its speed, raising the drag after the fast phase
 * and matching the sound to the speed. At kResultSpeed or below, CalculateResult starts
 * ResultRoutine, which picks the label, holds the wheel and raises Callback_ResultSpinWheel.
 * isSpinning and isCalculatingResult keep a second spin or result from starting meanwhile. The
 * labels must be in the order of the segments as built.
 */
#include "games/party/spin-wheel/spw_spin_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>
#include <cmath>

namespace {

// The turn as an angle in 0..360; a turn the other way counts from the far side,
// so the segment under the pointer stays the one named.
float Positive(float degrees) {
    // An infinite or NaN angle would leave fmod as NaN, and converting that to int in ResultIndex
    // is undefined.
    if (!std::isfinite(degrees))
        return 0.0f;
    float theta = std::fmod(degrees, 360.0f);
    if (theta < 0)
        theta += 360.0f;
    return std::clamp(theta, 0.0f, 360.0f);
}

} // namespace

int SPW_SpinWheel::ResultIndex(float degrees, int n) {
    if (n <= 0)
        return 0;
    const float theta = Positive(degrees);
    const float s = 360.0f / static_cast<float>(n);
    const int k = static_cast<int>(std::floor(theta / s));
    // Segments run counter-clockwise from the top, so turning that way brings the last one under
    // the pointer first. With n = 4 and 100 degrees, k = 1 and the index is 2. A theta of exactly
    // 360 gives k = n, which k % n takes back to 0.
    return ((n - 1 - (k % n)) % n + n) % n;
}

void SPW_SpinWheel::Init(const std::vector<std::string>& labels) {
    if (!spinBody || !spinSound) {
        engine::Log::Error("SpinWheel: the wheel has no physics body or spin sound");
        return;
    }
    isSpinning = false;
    isCalculatingResult = false;
    torqueApplied_ = false;
    // The hold in ResultRoutine leaves t at 1 or more; without this reset the next spin would jump
    // to full drag right after the fast phase.
    t = 0;
    isInitialized = true;
    spinResults = labels;
    engine::Log::Info("SpinWheel: wheel ready with " + std::to_string(labels.size()) + " labels");
}

void SPW_SpinWheel::StartSpin() {
    if (!isInitialized || !spinBody || !spinSound) {
        engine::Log::Error("SpinWheel: spin asked before the wheel was initialised");
        return;
    }
    if (isSpinning || isCalculatingResult)
        return;
    if (spinResults.empty()) {
        engine::Log::Warning("SpinWheel: spin asked for a wheel without labels");
        return;
    }
    spinBody->setAngularVelocity(minSpinVelocity);
    spinBody->AddTorque(kStartTorque, engine::ForceMode2D::Force);
    spinSound->Play();
    startSpinTime = engine::Time::realtimeSinceStartup();
    spinBody->setAngularDrag(minAngular);
    torqueApplied_ = false;
    isSpinning = true;
}

void SPW_SpinWheel::Restart() {
    isSpinning = false;
    isCalculatingResult = false;
}

void SPW_SpinWheel::FixedUpdate() {
    // Fixed updates follow the physics step, which has consumed the torque by now.
    if (isSpinning)
        torqueApplied_ = true;
}

void SPW_SpinWheel::Update() {
    if (!isInitialized || !spinBody)
        return;
    const float w = std::abs(spinBody->angularVelocity());
    if (isSpinning && !isCalculatingResult && torqueApplied_) {
        if (w <= kResultSpeed)
            CalculateResult();
        // Skipped once a result is under way, because ResultRoutine reuses t for its own timing.
        if (!isCalculatingResult &&
            engine::Time::realtimeSinceStartup() >= startSpinTime + spinFastDuration) {
            t += engine::Time::deltaTime();
            // With the defaults, t = 0.5 gives a drag of 0.1 + 0.5 x 0.9 = 0.55; the ramp lasts
            // one second.
            spinBody->setAngularDrag(minAngular +
                                     std::clamp(t, 0.0f, 1.0f) * (maxAngular - minAngular));
        }
    }
    if (!spinSound)
        return;
    if (w >= 0.01f && !spinSound->isPlaying())
        spinSound->Play();
    else if (w < 0.01f && spinSound->isPlaying())
        spinSound->Stop();
    // At a speed of 500 the ratio is 0.5, OutQuad makes it 0.75 and the default pitch is about
    // 2.26.
    const float eased = engine::Evaluate(pitchEase, std::clamp(w / matchPitchVelocity, 0.0f, 1.0f));
    spinSound->setPitch(minPitch + (maxPitch - minPitch) * std::clamp(eased, 0.0f, 1.0f));
}

void SPW_SpinWheel::CalculateResult() {
    if (isCalculatingResult)
        return;
    isCalculatingResult = true;
    StartRoutine(ResultRoutine());
}

engine::Routine SPW_SpinWheel::ResultRoutine() {
    const int n = static_cast<int>(spinResults.size());
    const float raw = spinBody ? spinBody->rotation() : 0.0f;
    const int index = ResultIndex(raw, n);
    const float theta = Positive(raw);
    lastIndex_ = index;
    if (spinBody)
        spinBody->setAngularVelocity(0.0f);
    engine::Log::Info("SpinWheel: angle " + std::to_string(theta) + " segment " +
                      std::to_string(n > 0 ? 360.0f / static_cast<float>(n) : 0.0f) + " index " +
                      std::to_string(index));
    // The hold keeps the orientation the wheel came to rest in: start and target
    // are the same turn, so nothing visibly moves.
    const float from = raw;
    t = 0;
    while (t < 1.0f) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime() / spinEndDuration;
        if (spinBody)
            spinBody->setRotation(from);
    }
    while (spinBody && std::abs(spinBody->angularVelocity()) > stopAngularVel)
        co_await engine::WaitForSeconds{0.1f};
    const std::string result =
        index >= 0 && index < n ? spinResults[static_cast<std::size_t>(index)] : std::string();
    // The flags fall after the event, so a StartSpin made from within it is refused.
    Callback_ResultSpinWheel.Invoke(result);
    isSpinning = false;
    isCalculatingResult = false;
}
