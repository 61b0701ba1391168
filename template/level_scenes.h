#pragma once
// The template's scenes: "Loading", which opens the stored level, and one
// "Level_<n>" scene per authored level with the controller, the canvas and its
// screens, the hero, the level's props and the gold spawner. A refused record
// still gives a "Loading" scene, which logs why and opens nothing.
#include "template/level_config.h"

namespace engine {
class World;
}

namespace Brimo {

inline constexpr const char* kGoldTemplate = "LevelTemplate/Gold";

void RegisterLevelTemplate(engine::World& world, const LevelTemplateConfig& config);
// The record read from the asset roots.
void RegisterLevelTemplate(engine::World& world);

} // namespace Brimo
