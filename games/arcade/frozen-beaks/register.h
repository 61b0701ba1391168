#pragma once
// Registers the penguin duel's template "FrozenBeaks" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct FrozenBeaksConfig;

void RegisterFrozenBeaks(engine::World& world);

// Builds the rink on `root` from `config` (the template does this with the
// authored record).
void BuildFrozenBeaks(engine::World& world, engine::Object& root, const FrozenBeaksConfig& config);
