#pragma once
// Registers the sumo template "Sumo" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct SumoConfig;

void RegisterSumo(engine::World& world);

// Builds the ring on `root` from `config` (the template does this with the
// authored record).
void BuildSumo(engine::World& world, engine::Object& root, const SumoConfig& config);
