/*
 * Looks up rows of the sound table by name or SFX and drives the audio source each row holds.
 * Awake creates the sources before anything plays, and the play calls first check
 * SoundManager::sfxAlive.
 */
#include "shell/audio_in_game.h"

#include "shell/sound_manager.h"

namespace Brimo {

void AudioInGame::Awake() {
    HumbleSingleton::Awake();
    detail::MakeSources(*this, sounds);
    PlayOnStartRows();
}

// Always: with the switch off the listener volume keeps them inaudible.
void AudioInGame::Start() {
    PlayOnStartRows();
}

void AudioInGame::PlayOnStartRows() {
    // Rows without a source are skipped.
    for (Sound& s : sounds)
        if (s.playOnAwake && s.audio)
            s.audio->Play();
}

void AudioInGame::Play(std::string_view name) {
    if (!SoundManager::sfxAlive)
        return;
    if (Sound* s = detail::FindByName(sounds, name))
        s->audio->Play();
    else
        detail::LogMissing(name);
}

// A call needs a real float such as 0.5f: a double 0.5 converts equally well to float and to bool,
// so it is ambiguous with the mute overload.
void AudioInGame::Play(std::string_view name, float volume) {
    if (!SoundManager::sfxAlive)
        return;
    if (Sound* s = detail::FindByName(sounds, name)) {
        // The volume stays on the source, so later plays of this sound by name use it too.
        s->audio->setVolume(volume);
        s->audio->Play();
    }
}

void AudioInGame::Play(std::string_view name, bool mute) {
    if (!SoundManager::sfxAlive)
        return;
    // With the switch off this is not reached, and the mute state stays as it was.
    if (Sound* s = detail::FindByName(sounds, name))
        s->audio->setMute(mute);
    else
        detail::LogMissing(name);
}

void AudioInGame::PlayImediately(std::string_view name) {
    if (!SoundManager::sfxAlive)
        return;
    if (Sound* s = detail::FindByName(sounds, name)) {
        if (s->audio->isPlaying())
            s->audio->Stop();
        s->audio->Play();
    } else {
        detail::LogMissing(name);
    }
}

engine::AudioSource* AudioInGame::GetAudioSourceByNameSound(std::string_view name) {
    Sound* s = detail::FindByName(sounds, name);
    return s ? s->audio.get() : nullptr;
}

void AudioInGame::Play(SFX sfx) {
    if (!SoundManager::sfxAlive)
        return;
    if (Sound* s = detail::FindBySfx(sounds, sfx))
        s->audio->Play();
    else
        detail::LogMissing(ToString(sfx));
}

void AudioInGame::PlayPitch(SFX sfx, float pitch) {
    if (!SoundManager::sfxAlive)
        return;
    if (Sound* s = detail::FindBySfx(sounds, sfx)) {
        // Like the volume, the pitch persists into later plays of the same source.
        s->audio->setPitch(pitch);
        s->audio->Play();
    }
}

// Skips the switch check, so a sound started before the switch went off can still be stopped.
void AudioInGame::Stop(SFX sfx) {
    if (Sound* s = detail::FindBySfx(sounds, sfx))
        s->audio->Stop();
}

void AudioInGame::StopAll() {
    for (Sound& s : sounds)
        if (s.audio)
            s.audio->Stop();
}

} // namespace Brimo
