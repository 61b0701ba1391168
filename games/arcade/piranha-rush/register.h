#pragma once
// Registers the piranha rush template "PiranhaRush" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct PiranhaConfig;

void RegisterPiranhaRush(engine::World& world);

// Builds the river on `root` from `config` (the template does this with the record).
void BuildPiranhaRush(engine::World& world, engine::Object& root, const PiranhaConfig& config);
