#pragma once
// Vibration on a desktop: a log line, and a rumble on the first game controller
// that has one when the app has started SDL's game-controller support.
#include "platform/device/haptics.h"

#include <memory>

namespace platform {

class LocalHaptics final : public Haptics {
public:
    explicit LocalHaptics(bool use_rumble = true);
    ~LocalHaptics() override;
    LocalHaptics(const LocalHaptics&) = delete;
    LocalHaptics& operator=(const LocalHaptics&) = delete;

    void LightImpact() override;
    void Vibrate(std::int64_t milliseconds) override;

private:
    void Rumble(std::int64_t milliseconds, double strength);

    struct Controller;
    std::unique_ptr<Controller> controller_;
    bool use_rumble_;
};

} // namespace platform
