#pragma once
// Renders a recipe into a mono clip at kSampleRate. Pure: the same recipe
// always gives the same samples.
#include "engine/audio/clip.h"
#include "engine/audio/recipe.h"

namespace engine::audio {

Clip Synthesize(const Recipe& recipe);
// The number of frames Synthesize gives the recipe, without rendering it.
std::size_t SynthesizedFrames(const Recipe& recipe);
// A clip of the same length that renders itself on first use.
Clip SynthesizeLazily(Recipe recipe);

} // namespace engine::audio
