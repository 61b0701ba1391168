#pragma once
// The sabre fruit duel template "FruitDuelSabre": the table and its items, the two
// sabres, the cut halves and the controller.
struct FruitDuelConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildFruitDuelSabre(engine::World& world, engine::Object& root, const FruitDuelConfig& c);
void RegisterFruitDuelSabre(engine::World& world);
