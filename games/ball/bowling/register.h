#pragma once
// Registers the "Bowling" template with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct BowlingConfig;

void RegisterBowling(engine::World& world);

// Builds the lane on `root` from `config` (the template does this with the
// authored record).
void BuildBowling(engine::World& world, engine::Object& root, const BowlingConfig& config);
