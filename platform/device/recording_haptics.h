#pragma once
// Test double of the haptics: keeps "light" and "vibrate <ms>" lines.
#include "platform/device/haptics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

class RecordingHaptics final : public Haptics {
public:
    void LightImpact() override { calls_.push_back("light"); }
    void Vibrate(std::int64_t milliseconds) override {
        calls_.push_back("vibrate " + std::to_string(std::clamp<std::int64_t>(milliseconds, 0,
                                                                              kMaxVibrationMs)));
    }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

} // namespace platform
