#pragma once
// The snakes game's template, "Snakes".
namespace engine {
class World;
class Object;
} // namespace engine

struct SnakesConfig;

void RegisterSnakes(engine::World& world);
// Builds the game on `root` (the template's body, also used by tests).
void BuildSnakes(engine::World& world, engine::Object& root, const SnakesConfig& config);
