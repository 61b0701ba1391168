/*
 * Plays the rows of a sound table through sources made in Awake, under one static switch that is
 * kept in the store. Turning the switch saves it, sets the listener volume to 1 or 0, and starts
 * the play-on-start rows or stops every source.
 */
#include "shell/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "foundation/oxbe/game_saver.h"

namespace Brimo {

void SoundManager::LoadSettings() {
    // With nothing stored yet, sound is on.
    sfxAlive = Duvel_Utils::GameSaver::GetBoolean(SFX_SETTINGS_KEY, true);
    engine::AudioListener::SetVolume(sfxAlive ? 1.0f : 0.0f);
}

void SoundManager::SaveSettings() {
    Duvel_Utils::GameSaver::SetBoolean(SFX_SETTINGS_KEY, sfxAlive);
    engine::AudioListener::SetVolume(sfxAlive ? 1.0f : 0.0f);
}

bool SoundManager::SfxAlive() const {
    // Although const, this call rewrites the static switch and sets the listener volume again.
    LoadSettings();
    return sfxAlive;
}

void SoundManager::Awake() {
    PersistentSingleton::Awake();
    // A disabled instance makes no sources, and Start checks the same flag.
    if (!_enabled)
        return;
    detail::MakeSources(*this, sounds);
}

void SoundManager::Start() {
    if (_enabled && sfxAlive)
        PlayOnStartRows();
}

void SoundManager::PlayOnStartRows() {
    for (Sound& s : sounds)
        if (s.playOnAwake && s.audio)
            s.audio->Play();
}

void SoundManager::OnEnableSound() {
    sfxAlive = true;
    SaveSettings();
    // OnDisabledSound stopped these rows, so they have to be started again here.
    PlayOnStartRows();
}

void SoundManager::OnDisabledSound() {
    sfxAlive = false;
    SaveSettings();
    StopAll();
}

void SoundManager::Play(SFX sfx) {
    if (!sfxAlive)
        return;
    if (Sound* s = detail::FindBySfx(sounds, sfx))
        s->audio->Play();
    else
        detail::LogMissing(ToString(sfx));
}

void SoundManager::Play(std::string_view name) {
    if (!sfxAlive)
        return;
    if (Sound* s = detail::FindByName(sounds, name))
        s->audio->Play();
    else
        detail::LogMissing(name);
}

void SoundManager::StopSound(std::string_view name) {
    if (!sfxAlive)
        return;
    if (Sound* s = detail::FindByName(sounds, name))
        s->audio->Stop();
    else
        detail::LogMissing(name);
}

void SoundManager::PlayPitch(SFX sfx, float pitch) {
    if (!sfxAlive)
        return;
    if (Sound* s = detail::FindBySfx(sounds, sfx)) {
        // The pitch stays on the row's source and also applies to later plays of that row.
        s->audio->setPitch(pitch);
        s->audio->Play();
    }
}

void SoundManager::Stop(SFX sfx) {
    // Works with the switch off too, and a missing row is not logged.
    if (Sound* s = detail::FindBySfx(sounds, sfx))
        s->audio->Stop();
}

void SoundManager::StopAll() {
    for (Sound& s : sounds)
        if (s.audio)
            s.audio->Stop();
}

} // namespace Brimo
