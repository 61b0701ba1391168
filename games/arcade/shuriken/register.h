#pragma once
// Registers the shuriken template "Shuriken" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct ShurikenConfig;

void RegisterShuriken(engine::World& world);

// Builds the field on `root` from `config` (the template does this with the
// authored record).
void BuildShuriken(engine::World& world, engine::Object& root, const ShurikenConfig& config);
