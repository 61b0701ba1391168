#pragma once
// Registers the corn-hole template "CornHole" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct CornHoleConfig;

void RegisterCornHole(engine::World& world);

// Builds the field, the players, the camera and the break panel on `root` from
// `config` (the template does this with the authored record).
void BuildCornHole(engine::World& world, engine::Object& root, const CornHoleConfig& config);
