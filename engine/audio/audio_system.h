#pragma once
// The world's sound: one clip library and one mixer, advanced once a frame on
// unscaled time so a paused game (time scale 0) keeps its sounds running.
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"

#include <string>

namespace engine {

class AudioSystem : public System {
public:
    // Opens the device unless `headless` (a device that fails to open is logged and
    // the mixer runs on the clock alone), then fills the library unless it was
    // filled already (clips render lazily; with a device, on a worker thread).
    // Returns true when a device is open.
    bool Init(bool headless,
              const std::string& recipesPath = audio::ClipLibrary::DefaultRecipesPath());

    audio::ClipLibrary& library() { return library_; }
    const audio::ClipLibrary& library() const { return library_; }
    audio::Mixer& mixer() { return mixer_; }
    const audio::Mixer& mixer() const { return mixer_; }

    void OnUpdate(World& world, float dt) override;

    // The system of the current world, or null.
    static AudioSystem* Current();
    static AudioSystem* Of(const World& world) { return world.GetSystem<AudioSystem>(); }

private:
    audio::ClipLibrary library_;
    audio::Mixer mixer_;
};

} // namespace engine
