#pragma once
// The tanks game's effects (shell bursts, the damage smoke) are particle systems
// on their own objects, moved to where they happen and played from the start.
#include "engine/core/object.h"

#include <glm/vec2.hpp>

namespace tanks {

// Plays the effect on `effect` (its particle systems, children included) at
// `position`; an empty handle does nothing.
void PlayEffectAt(const engine::Handle<engine::Object>& effect, glm::vec2 position);
// Plays it where it stands (an effect carried by its tank).
void PlayEffect(const engine::Handle<engine::Object>& effect);

} // namespace tanks
