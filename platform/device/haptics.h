#pragma once
// Vibration: a light impact, or a vibration of a number of milliseconds.
#include <cstdint>

namespace platform {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void LightImpact() = 0;
    // Durations are clamped to 0..5000 ms.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

inline constexpr std::int64_t kMaxVibrationMs = 5000;

} // namespace platform
