#pragma once
// The quick rock-paper-scissors duel's template, "RockPaperScissorsDuel".
namespace engine {
class World;
class Object;
} // namespace engine
struct RockPaperScissorsDuelConfig;

void RegisterRockPaperScissorsDuel(engine::World& world);
// Builds the duel on `root` with the given authored numbers (tests pass their own).
void BuildRockPaperScissorsDuel(engine::World& world, engine::Object& root,
                                const RockPaperScissorsDuelConfig& config);
