/*
 * Joins the mixer and the clip library into one system per world. Init sets up the mixer first,
 * because its result decides whether clips are rendered ahead; updates then advance the mixer.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

namespace engine {

bool AudioSystem::Init(bool headless, const std::string& recipesPath) {
    const bool device = mixer_.Init(headless);
    // A library that already holds clips is kept, so `recipesPath` has no effect in that case.
    if (library_.size() == 0)
        library_.Init(recipesPath);
    // Headless runs only need lengths; a device gets every clip ready in the background.
    if (device)
        library_.RenderInBackground();
    return device;
}

void AudioSystem::OnUpdate(World& world, float) {
    // Unscaled time keeps the mixer advancing when game time is slowed or paused.
    mixer_.Update(world.clock().unscaledDeltaTime);
}

AudioSystem* AudioSystem::Current() {
    World* w = World::Current();
    return w ? Of(*w) : nullptr;
}

AudioClip LoadClip(std::string_view name) {
    AudioSystem* sys = AudioSystem::Current();
    if (!sys) {
        Log::Warning("Audio: no AudioSystem to load clip " + std::string(name) + " from");
        return nullptr;
    }
    AudioClip clip = sys->library().Get(name);
    if (!clip)
        Log::Warning("Audio: clip " + std::string(name) + " is not in the library");
    return clip;
}

} // namespace engine
