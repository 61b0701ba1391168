/*
 * Passes the listener volume to the mixer of the current world's AudioSystem and keeps no copy, so
 * a value set in one world does not follow into another.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioListener::SetVolume(float volume) {
    AudioSystem* sys = AudioSystem::Current();
    if (!sys) {
        Log::Warning("AudioListener: no AudioSystem in the current world, volume not set");
        return;
    }
    // Tested before the clamp, because std::clamp would hand a NaN straight through. An infinity
    // is ignored too, not cut to 1.
    if (!std::isfinite(volume)) {
        Log::Warning("AudioListener: volume is not a number, ignored");
        return;
    }
    sys->mixer().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

float AudioListener::volume() {
    AudioSystem* sys = AudioSystem::Current();
    return sys ? sys->mixer().MasterVolume() : 1.0f;
}

} // namespace engine
