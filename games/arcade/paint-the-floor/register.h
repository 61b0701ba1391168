#pragma once
// Registers the paint-the-floor template "PaintTheFloor" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct PaintTheFloorConfig;

void RegisterPaintTheFloor(engine::World& world);

// Builds the game on `root` from `config` (the template does this with the
// authored record).
void BuildPaintTheFloor(engine::World& world, engine::Object& root,
                        const PaintTheFloorConfig& config);
