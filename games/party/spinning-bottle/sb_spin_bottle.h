#pragma once
// The bottle: a tap (or the space key in the desktop window) spins it one way or
// the other with a fixed torque impulse, and its own drag slows it down until it
// points at someone. Taps while it still turns are ignored.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
} // namespace engine

class SB_SpinBottle : public engine::Component {
public:
    static constexpr float kSpinImpulse = 4;
    static constexpr float kStillSpeed = 0.1f;

    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::AudioSource> audioSource;

    // Spins from rest with `speed` as a torque impulse; nothing while it turns.
    void SpinBottle(float speed);
    bool IsBottleSpinning() const;
    void SetPlayAudioSource();

    // Spins begun, one a tap that was taken.
    int spins() const { return spins_; }

protected:
    void Update() override;

private:
    int spins_ = 0;
};
