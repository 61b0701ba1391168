#pragma once
// The sliding puzzle's template, "SlidingPuzzle".
namespace engine {
class World;
class Object;
} // namespace engine
struct SlidingPuzzleConfig;

void RegisterSlidingPuzzle(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildSlidingPuzzle(engine::World& world, engine::Object& root,
                        const SlidingPuzzleConfig& config);
