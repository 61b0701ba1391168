/*
 * Gives each row of a sound table its own audio source and finds rows by id or name; both searches
 * return the first match that has a source, so they find nothing until MakeSources has run.
 */
#include "shell/sound.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

namespace Brimo::detail {

void MakeSources(engine::Component& host, std::vector<Sound>& sounds) {
    // Rows are taken by reference because the new source's handle is written back into each.
    for (Sound& s : sounds) {
        auto* src = host.object().AddComponent<engine::AudioSource>();
        // The players start their play-on-start rows themselves.
        src->setPlayOnAwake(false);
        if (!s.clip.empty())
            src->setClip(s.clip);
        src->setVolume(s.volume);
        src->setPitch(s.pitch);
        src->setMute(s.mute);
        src->setLoop(s.loop);
        s.audio = src->handleAs<engine::AudioSource>();
    }
}

// The result points into the vector, so it must not be kept across a change to the table.
Sound* FindBySfx(std::vector<Sound>& sounds, SFX sfx) {
    for (Sound& s : sounds)
        if (s.sfx == sfx && s.audio)
            return &s;
    return nullptr;
}

Sound* FindByName(std::vector<Sound>& sounds, std::string_view name) {
    for (Sound& s : sounds)
        if (s.name == name && s.audio)
            return &s;
    return nullptr;
}

void LogMissing(std::string_view what) {
    engine::Log::Error("There is something wrong with sound: " + std::string(what) + "!");
}

} // namespace Brimo::detail
