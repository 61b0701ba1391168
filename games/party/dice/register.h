#pragma once
// The dice tool's template ("Dice").
namespace engine {
class World;
class Object;
} // namespace engine
struct DiceConfig;

void BuildDice(engine::World& world, engine::Object& root, const DiceConfig& c);
void RegisterDice(engine::World& world);
