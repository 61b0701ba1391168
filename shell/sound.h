#pragma once
// One row of a sound table: what to play and how, and the audio source made for
// the row when its player wakes.
#include "shell/types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace Brimo {

struct Sound {
    SFX sfx = SFX::None; // shell sound id (shell table)
    std::string name;    // sound name the code plays it by
    std::string clip;    // clip name in the audio library
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = false;
    bool loop = false;
    engine::Handle<engine::AudioSource> audio;
};

namespace detail {
// Adds one audio source per row to `host`, configured from the row.
void MakeSources(engine::Component& host, std::vector<Sound>& sounds);
Sound* FindBySfx(std::vector<Sound>& sounds, SFX sfx);
Sound* FindByName(std::vector<Sound>& sounds, std::string_view name);
void LogMissing(std::string_view what);
} // namespace detail

} // namespace Brimo
