#pragma once
// What an audio source is set to play, kept as a value so a component can hold,
// copy and compare it.
#include <string>

namespace engine::audio {

struct SourceState {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    bool operator==(const SourceState&) const = default;
};

} // namespace engine::audio
