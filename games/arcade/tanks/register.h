#pragma once
// The tanks game's template, "Tanks".
namespace engine {
class World;
class Object;
} // namespace engine

struct TanksConfig;

void RegisterTanks(engine::World& world);
// Builds the game on `root` (the template's body, also used by tests).
void BuildTanks(engine::World& world, engine::Object& root, const TanksConfig& config);
