#pragma once
// The finger battle template "FingerBattle": the two bars, the halves a player
// presses on, the ready panel and the controller.
struct FingerBattleConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildFingerBattle(engine::World& world, engine::Object& root, const FingerBattleConfig& c);
void RegisterFingerBattle(engine::World& world);
