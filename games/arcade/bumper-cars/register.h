#pragma once
// Registers the bumper cars template "BumperCars" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct BumperCarsConfig;

void RegisterBumperCars(engine::World& world);

// Builds the road on `root` from `config` (the template does this with the record).
void BuildBumperCars(engine::World& world, engine::Object& root, const BumperCarsConfig& config);
