/*
 * Keeps the wanted settings in `state_` and the ids of the voices it started in `voice_` and
 * `oneShots_`; the mixer does the playing. Setters store the value first, then pass it to voices
 * already started, and Play applies the stored values to a new voice. The system is looked up when
 * a voice is first needed, so a null `system_` means this source has started nothing. Disabling or
 * destroying the source stops its voices and forgets their ids.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;

float VoicePitch(float pitch) {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

} // namespace

audio::Mixer* AudioSource::FindMixer() const {
    // Only a found system is cached. While there is none, each call looks again, so a system added
    // later is picked up, but the warning comes once.
    if (!system_)
        system_ = AudioSystem::Of(world());
    if (!system_) {
        if (!warnedNoSystem_)
            Log::Warning("AudioSource on '" + name() + "': the world has no AudioSystem, silent");
        warnedNoSystem_ = true;
        return nullptr;
    }
    return &system_->mixer();
}

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_)
        return;
    // The lookup is made only when there is a voice to stop, so giving a clip to an unused source
    // does not warn about a missing system.
    if (audio::Mixer* m = voice_ != audio::kNoVoice ? FindMixer() : nullptr)
        m->Stop(voice_);
    voice_ = audio::kNoVoice;
    clip_ = std::move(clip);
    state_.clip = clip_ ? clip_->name() : std::string();
}

void AudioSource::setClip(std::string_view name) {
    AudioClip found;
    if (AudioSystem* sys = AudioSystem::Of(world()))
        found = sys->library().Get(name);
    if (!found)
        Log::Warning("AudioSource on '" + this->name() + "': clip " + std::string(name) +
                     " is not in the library");
    setClip(std::move(found));
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("AudioSource on '" + name() + "': volume is not a number, ignored");
        return;
    }
    state_.volume = std::clamp(volume, 0.0f, 1.0f);
    if (audio::Mixer* m = system_ ? &system_->mixer() : nullptr) {
        m->SetVolume(voice_, state_.volume);
        // Each one-shot is worked out from its own scale, not its last volume. With scale 2,
        // volume 0.8 is cut to 1, and a later 0.3 still gives 0.6.
        for (const OneShot& s : oneShots_)
            m->SetVolume(s.id, std::clamp(state_.volume * s.scale, 0.0f, 1.0f));
    }
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Log::Warning("AudioSource on '" + name() + "': pitch is not a number, ignored");
        return;
    }
    // The unclamped value is kept: after setPitch(10), pitch() returns 10 while the voice plays at
    // 4.
    state_.pitch = pitch;
    if (system_)
        system_->mixer().SetPitch(voice_, VoicePitch(pitch));
}

void AudioSource::setMute(bool mute) {
    state_.mute = mute;
    if (!system_)
        return;
    audio::Mixer& m = system_->mixer();
    m.Mute(voice_, mute);
    for (const OneShot& s : oneShots_)
        m.Mute(s.id, mute);
}

void AudioSource::Play() {
    if (!clip_ || clip_->empty())
        return; // an empty table entry: silent by design
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + name() + "': can not play a disabled audio source");
        return;
    }
    audio::Mixer* m = FindMixer();
    if (!m)
        return;
    // The old voice is stopped before its id is overwritten; afterwards this source could no
    // longer reach it.
    m->Stop(voice_);
    voice_ = m->Play(clip_, state_.volume, VoicePitch(state_.pitch), state_.loop);
    // Mute is not among Play's arguments, so a new voice has to be given it separately.
    if (state_.mute)
        m->Mute(voice_, true);
}

void AudioSource::Stop() {
    StopVoices();
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
    if (!clip || clip->empty()) {
        Log::Warning("AudioSource on '" + name() + "': PlayOneShot without a clip, ignored");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + name() + "': can not play a disabled audio source");
        return;
    }
    if (!std::isfinite(volumeScale)) {
        Log::Warning("AudioSource on '" + name() + "': volume scale is not a number, using 1");
        volumeScale = 1.0f;
    }
    audio::Mixer* m = FindMixer();
    if (!m)
        return;
    // Finished one-shots are dropped here; otherwise a source that is never stopped would grow
    // this list with every sound.
    std::erase_if(oneShots_, [m](const OneShot& s) { return !m->IsPlaying(s.id); });
    // A negative scale becomes 0, but there is no upper limit: volume 0.5 with scale 3 gives 1.5,
    // which is cut to 1 for the voice, while 3 is stored for later volume changes.
    const float scale = std::max(0.0f, volumeScale);
    const audio::VoiceId id =
        m->PlayOneShot(std::move(clip), std::clamp(state_.volume * scale, 0.0f, 1.0f));
    if (id == audio::kNoVoice)
        return;
    if (state_.mute)
        m->Mute(id, true);
    oneShots_.push_back({id, scale});
}

bool AudioSource::isPlaying() const {
    if (!system_)
        return false;
    const audio::Mixer& m = system_->mixer();
    if (m.IsPlaying(voice_))
        return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&m](const OneShot& s) { return m.IsPlaying(s.id); });
}

float AudioSource::time() const {
    if (!system_)
        return 0.0f;
    return static_cast<float>(system_->mixer().Position(voice_));
}

// `clip_` and `state_` are left alone, so the source can be played again. A second call finds no
// ids left from the first.
void AudioSource::StopVoices() {
    if (system_) {
        audio::Mixer& m = system_->mixer();
        m.Stop(voice_);
        for (const OneShot& s : oneShots_)
            m.Stop(s.id);
    }
    voice_ = audio::kNoVoice;
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    // Play tests isActiveAndEnabled, so the component must already count as enabled when this is
    // called. OnDisable dropped the old voice, so the clip restarts instead of resuming.
    if (state_.playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable() {
    StopVoices();
}

void AudioSource::OnDestroy() {
    StopVoices();
}

} // namespace engine
