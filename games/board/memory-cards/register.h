#pragma once
// The memory-cards game's template, "MemoryCards".
namespace engine {
class World;
class Object;
} // namespace engine
struct MemoryCardsConfig;

void RegisterMemoryCards(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildMemoryCards(engine::World& world, engine::Object& root, const MemoryCardsConfig& config);
