#pragma once
// A sound as game code holds it: a shared, immutable clip of the library.
#include "engine/audio/clip.h"

#include <memory>
#include <string_view>

namespace engine {

using AudioClip = std::shared_ptr<const audio::Clip>;

// The named clip of the current world's AudioSystem; null, with a warning, for an
// unknown name or a world without one.
AudioClip LoadClip(std::string_view name);

} // namespace engine
