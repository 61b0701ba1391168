#pragma once
// The ear of the scene. Its one setting is global: the listener volume scales every
// sound of the current world (the sound switch sets it to 0 or 1).
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Clamped to [0, 1]; a non-number is logged and ignored. Without an AudioSystem
    // in the current world the call is logged and has no effect.
    static void SetVolume(float volume);
    // 1 when the current world has no AudioSystem.
    static float volume();
};

} // namespace engine
