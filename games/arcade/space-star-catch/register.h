#pragma once
// The space star catch game's template, "SpaceStarCatch".
namespace engine {
class World;
class Object;
} // namespace engine

struct SCConfig;

void RegisterSpaceStarCatch(engine::World& world);
// Builds the game on `root` (the template's body, also used by tests).
void BuildSpaceStarCatch(engine::World& world, engine::Object& root, const SCConfig& config);
