#pragma once
// The fruit slash template "FruitDuelSlash": the table, the items, the two
// swordsmen with their blades, the halves a player taps on and the adapter.
struct FruitSlashConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildFruitSlash(engine::World& world, engine::Object& root, const FruitSlashConfig& c);
void RegisterFruitSlash(engine::World& world);
