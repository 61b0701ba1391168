#pragma once
// Registers the ship battle template "ShipBattle" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct ShipBattleConfig;

void RegisterShipBattle(engine::World& world);

// Builds the field on `root` from `config` (the template does this with the
// authored record).
void BuildShipBattle(engine::World& world, engine::Object& root, const ShipBattleConfig& config);
