#pragma once
// Registers the robot trap template "RobotTrap" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct RobotTrapConfig;

void RegisterRobotTrap(engine::World& world);

// Builds the arena on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildRobotTrap(engine::World& world, engine::Object& root, const RobotTrapConfig& config);
