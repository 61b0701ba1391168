/*
 * Logs vibration requests and passes them to a game controller as a rumble. The controller is
 * opened on first use and kept for later calls; while none is held, Rumble searches again each
 * time, so one plugged in later is picked up.
 */
#include "platform/device/local_haptics.h"

#include "engine/log/log.h"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace platform {

struct LocalHaptics::Controller {
    SDL_GameController* handle = nullptr;
    ~Controller() {
        if (handle)
            SDL_GameControllerClose(handle);
    }
};

LocalHaptics::LocalHaptics(bool use_rumble)
    : controller_(std::make_unique<Controller>()), use_rumble_(use_rumble) {}
LocalHaptics::~LocalHaptics() = default;

// SDL is only used when the app already started its controller support; a
// stand-in never starts SDL subsystems by itself.
void LocalHaptics::Rumble(std::int64_t milliseconds, double strength) {
    if (!use_rumble_ || milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
        return;
    // The handle of an unplugged controller stays non-null, so it must be closed and cleared or
    // the search below would be skipped.
    if (controller_->handle && !SDL_GameControllerGetAttached(controller_->handle)) {
        SDL_GameControllerClose(controller_->handle);
        controller_->handle = nullptr;
    }
    if (!controller_->handle) {
        // A controller that fails to open leaves the handle null, and the search goes on to the
        // next.
        for (int i = 0; i < SDL_NumJoysticks() && !controller_->handle; ++i)
            if (SDL_IsGameController(i))
                controller_->handle = SDL_GameControllerOpen(i);
    }
    if (!controller_->handle)
        return;
    // Scales 0..1 to SDL's 16-bit range: 0.3 becomes 19660.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
    SDL_GameControllerRumble(controller_->handle, level, level, static_cast<Uint32>(milliseconds));
}

void LocalHaptics::LightImpact() {
    engine::Log::Info("haptics: light impact");
    Rumble(20, 0.3);
}

void LocalHaptics::Vibrate(std::int64_t milliseconds) {
    // 9000 becomes 5000 and -5 becomes 0, which is logged but does not rumble. The range also
    // keeps Rumble's cast to Uint32 from wrapping.
    const auto ms = std::clamp<std::int64_t>(milliseconds, 0, kMaxVibrationMs);
    if (ms != milliseconds)
        engine::Log::Warning("haptics: vibration of " + std::to_string(milliseconds) +
                             " ms clamped to " + std::to_string(ms) + " ms");
    engine::Log::Info("haptics: vibrate " + std::to_string(ms) + " ms");
    Rumble(ms, 0.8);
}

} // namespace platform
