#pragma once
// A component that plays one clip at a time (plus any number of one-shots) through
// its world's AudioSystem. Headless worlds keep the same state with no device.
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/source_state.h"
#include "engine/core/component.h"

#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;

    AudioClip clip() const { return clip_; }
    // A different clip stops what the source plays (one-shots carry on).
    void setClip(AudioClip clip);
    // By library name; an unknown name leaves the source without a clip (logged).
    void setClip(std::string_view name);

    // [0, 1], clamped; applies to the playing voice at once.
    float volume() const { return state_.volume; }
    void setVolume(float volume);
    // Stored as given; voices play it within [0.1, 4].
    float pitch() const { return state_.pitch; }
    void setPitch(float pitch);
    // Read by the next Play.
    bool loop() const { return state_.loop; }
    void setLoop(bool loop) { state_.loop = loop; }
    bool mute() const { return state_.mute; }
    void setMute(bool mute);
    // Plays the clip each time the source becomes enabled.
    bool playOnAwake() const { return state_.playOnAwake; }
    void setPlayOnAwake(bool on) { state_.playOnAwake = on; }
    const audio::SourceState& state() const { return state_; }

    // Starts the clip from its beginning (a playing clip restarts). Without a clip
    // nothing plays and nothing is logged; a disabled source logs and does nothing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays `clip` on its own voice at volume x volumeScale; Play does not cut it.
    void PlayOneShot(AudioClip clip, float volumeScale = 1.0f);
    // The clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the playing clip; 0 when it is not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        audio::VoiceId id;
        float scale;
    };
    // Null (logged once) when the world has no AudioSystem.
    audio::Mixer* FindMixer() const;
    void StopVoices();

    audio::SourceState state_;
    AudioClip clip_;
    audio::VoiceId voice_ = audio::kNoVoice;
    std::vector<OneShot> oneShots_;
    mutable AudioSystem* system_ = nullptr;
    mutable bool warnedNoSystem_ = false;
};

} // namespace engine
