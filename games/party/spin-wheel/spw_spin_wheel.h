#pragma once
// The physics wheel: a torque starts it, the angular drag ramps up after a fast
// phase, and once it has slowed to 30 degrees per second the label at the top is
// chosen, the wheel held still and the result raised.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/easing.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class AudioSource;
} // namespace engine

class SPW_SpinWheel : public engine::Component {
public:
    // Tuning.
    float minSpinVelocity = 10;
    float spinFastDuration = 5;
    float spinEndDuration = 2;
    float minAngular = 0.1f;
    float maxAngular = 1;
    float stopAngularVel = 2;
    float matchPitchVelocity = 1000;
    float minPitch = 0.05f;
    float maxPitch = 3;
    static constexpr float kStartTorque = 2000;
    static constexpr float kResultSpeed = 30;

    engine::Handle<engine::Rigidbody2D> spinBody;
    engine::Handle<engine::AudioSource> spinSound;
    engine::Ease pitchEase = engine::Ease::OutQuad;

    bool isInitialized = false;
    bool isSpinning = false;
    bool isCalculatingResult = false;
    float startSpinTime = 0;
    float t = 0;
    std::vector<std::string> spinResults;
    engine::Event<const std::string&> Callback_ResultSpinWheel;

    void Init(const std::vector<std::string>& labels);
    void StartSpin();
    void CalculateResult();
    void Restart();

    // The label at the top of a wheel of n labels turned by `degrees`; 0 for n <= 0.
    static int ResultIndex(float degrees, int n);
    // The index of the last choice, -1 before one.
    int lastIndex() const { return lastIndex_; }

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine ResultRoutine();

    // The speed test waits for a physics step after the torque, since the start
    // velocity alone lies below the stop threshold.
    bool torqueApplied_ = false;
    int lastIndex_ = -1;
};
