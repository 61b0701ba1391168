/*
 * Keeps a table of named sounds and drives one audio source for each entry. Awake creates the
 * sources and copies clip, volume and loop flag into them, so later edits to a record do not reach
 * its source. The calls by name go through Find and treat a missing source like an unknown name.
 */
#include "games/arcade/paint-the-floor/pf_sound_management.h"

#include "shell/sound_manager.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <string>

PFSoundManagement* PFSoundManagement::instance() {
    engine::World* w = engine::World::Current();
    // Looking first means Instance() is asked only when a table exists; otherwise callers get null
    // and have to test for it.
    if (!w || !w->FindObjectOfType<PFSoundManagement>(true))
        return nullptr;
    return Instance();
}

// Pitch and play-at-wake stay in the record only.
void PFSoundManagement::Awake() {
    HumbleSingleton::Awake();
    for (QuovSound& s : sounds) {
        auto* source = object().AddComponent<engine::AudioSource>();
        source->setClip(s.clip);
        source->setVolume(s.volume);
        source->setLoop(s.loop);
        s.source = source->handleAs<engine::AudioSource>();
    }
}

// The first entry with the name decides, even when its source is gone; a later duplicate is not
// tried.
engine::AudioSource* PFSoundManagement::Find(std::string_view name) {
    for (QuovSound& s : sounds)
        if (s.name == name)
            return s.source.get();
    return nullptr;
}

void PFSoundManagement::Play(std::string_view name) {
    engine::AudioSource* s = Find(name);
    if (!s) {
        engine::Log::Warning("Sound: " + std::string(name) + " is not found");
        return;
    }
    // The game obeys the shell's switch like every other game sound.
    if (!Brimo::SoundManager::sfxAlive)
        return;
    s->Play();
}

void PFSoundManagement::Stop(std::string_view name) {
    // The playing test leaves a silent source untouched.
    if (engine::AudioSource* s = Find(name); s && s->isPlaying())
        s->Stop();
}

void PFSoundManagement::SetVolume(std::string_view name, float volume) {
    if (engine::AudioSource* s = Find(name))
        s->setVolume(volume);
}

void PFSoundManagement::Mute(std::string_view name, bool mute) {
    if (engine::AudioSource* s = Find(name))
        s->setMute(mute);
}

bool PFSoundManagement::IsPlaying(std::string_view name) {
    engine::AudioSource* s = Find(name);
    return s && s->isPlaying();
}

void PFSoundManagement::StopAll() {
    for (QuovSound& s : sounds)
        if (engine::AudioSource* src = s.source.get(); src && src->isPlaying())
            src->Stop();
}
