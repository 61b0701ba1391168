#pragma once
// Registers the thief and guard template "ThiefAndGuard" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct ThiefGuardConfig;

void RegisterThiefAndGuard(engine::World& world);

// Builds the yard on `root` from `config` (the template does this with the
// authored record).
void BuildThiefAndGuard(engine::World& world, engine::Object& root, const ThiefGuardConfig& config);
