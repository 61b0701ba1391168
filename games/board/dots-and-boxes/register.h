#pragma once
// The dots-and-boxes game's template, "DotsAndBoxes".
namespace engine {
class World;
class Object;
} // namespace engine
struct DotsAndBoxesConfig;

void RegisterDotsAndBoxes(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildDotsAndBoxes(engine::World& world, engine::Object& root,
                       const DotsAndBoxesConfig& config);
