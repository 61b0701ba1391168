#pragma once
// The simultaneous rock-paper-scissors duel's template, "RockPaperScissors".
namespace engine {
class World;
class Object;
} // namespace engine
struct RockPaperScissorsConfig;

void RegisterRockPaperScissors(engine::World& world);
// Builds the duel on `root` with the given authored numbers (tests pass their own).
void BuildRockPaperScissors(engine::World& world, engine::Object& root,
                            const RockPaperScissorsConfig& config);
