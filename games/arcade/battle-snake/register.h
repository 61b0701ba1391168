#pragma once
// Registers the battle snake template "BattleSnake" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct BattleSnakeConfig;

void RegisterBattleSnake(engine::World& world);

// Builds the game on `root` from `config` (the template does this with the
// authored record); the levels are read from their own records as they are played.
void BuildBattleSnake(engine::World& world, engine::Object& root, const BattleSnakeConfig& config);
