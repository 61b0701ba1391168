#pragma once
// Registers the frogs template "Frogs" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct FrogsConfig;

void RegisterFrogs(engine::World& world);

// Builds the pond on `root` from `config` (the template does this with the
// authored record).
void BuildFrogs(engine::World& world, engine::Object& root, const FrogsConfig& config);
