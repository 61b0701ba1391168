#pragma once
// The pop-it game's template, "PopIt".
namespace engine {
class World;
class Object;
} // namespace engine
struct PopItConfig;

void RegisterPopIt(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildPopIt(engine::World& world, engine::Object& root, const PopItConfig& config);
