#pragma once
// Renders a recipe into a mono clip at kSampleRate. Pure: the same recipe
// always gives the same samples.
#include "engine/audio/clip.h"
#include "engine/audio/recipe.h"

namespace engine::audio {

Clip Synthesize(const Recipe& recipe);

} // namespace engine::audio
