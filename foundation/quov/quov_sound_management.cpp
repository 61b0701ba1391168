/*
 * Waking adds one audio source per table entry to the player's own object and stores a handle to
 * it in that entry. Start, Play and Stop work through those handles, so they have nothing to play
 * until Awake has run.
 */
#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

void QuovSoundManagement::Awake() {
    instance_ = handleAs<QuovSoundManagement>();
    for (QuovSound& s : sounds) {
        auto* src = object().AddComponent<engine::AudioSource>();
        src->setClip(s.clip);
        src->setVolume(s.volume);
        src->setLoop(s.loop);
        s.source = src->handleAs<engine::AudioSource>();
    }
}

void QuovSoundManagement::Start() {
    for (QuovSound& s : sounds)
        if (s.loop && s.source)
            s.source->Play();
}

engine::AudioSource* QuovSoundManagement::Find(std::string_view name) {
    for (QuovSound& s : sounds) {
        // A matching entry whose source is null ends the search too: no warning, and no later
        // duplicate is tried.
        if (s.name == name)
            return s.source.get();
    }
    engine::Log::Warning("Sound: " + std::string(name) + " is not found");
    return nullptr;
}

void QuovSoundManagement::Play(std::string_view name) {
    if (engine::AudioSource* src = Find(name))
        src->Play();
}

void QuovSoundManagement::Stop(std::string_view name) {
    if (engine::AudioSource* src = Find(name))
        src->Stop();
}
