#pragma once
// Registers the archery template "Archery" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct ArcheryConfig;

void RegisterArchery(engine::World& world);

// Builds the field on `root` from `config` (the template does this with the
// authored record).
void BuildArchery(engine::World& world, engine::Object& root, const ArcheryConfig& config);
