#pragma once
// Plays clips on voices. With a device the voices go to SDL_mixer; headless (or
// when no device opens) the same voices run on the frame clock alone, so the game
// sees the same state either way. SDL_mixer has one device per process, so the
// game keeps one device-backed mixer.
#include "engine/audio/clip.h"

#include <cstdint>
#include <memory>

namespace engine::audio {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the audio device unless `headless`; a device that fails to open is
    // logged and the mixer runs headless. Returns true when a device is open.
    bool Init(bool headless);
    // Stops everything and closes the device. Also done by the destructor.
    void Shutdown();
    bool HasDevice() const;

    // Starts a voice. Volume is clamped to [0, 1], pitch to [0.1, 4] (pitch 2 plays
    // an octave up in half the time). A null or empty clip gives kNoVoice.
    VoiceId Play(std::shared_ptr<const Clip> clip, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false);
    // A fire-and-forget voice at pitch 1; StopAll still stops it.
    VoiceId PlayOneShot(std::shared_ptr<const Clip> clip, float volume = 1.0f);

    // Unknown or finished ids are ignored (a voice may end between two calls).
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void Mute(VoiceId id, bool muted);

    // Per-voice values; defaults (1, 1, false, 0) for an id that is not playing.
    float Volume(VoiceId id) const;
    float Pitch(VoiceId id) const;
    bool IsMuted(VoiceId id) const;
    // Seconds into the clip.
    double Position(VoiceId id) const;

    // The listener volume, [0, 1], applied on top of every voice.
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // Once per frame with the real (unscaled) frame time: advances voices and
    // reclaims the finished ones.
    void Update(float dt);
    int ActiveVoices() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::audio
