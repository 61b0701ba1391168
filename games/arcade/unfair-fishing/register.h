#pragma once
// Registers the fishing duel's template "UnfairFishing" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct UnfairFishingConfig;

void RegisterUnfairFishing(engine::World& world);

// Builds the pond on `root` from `config` (the template does this with the
// authored record).
void BuildUnfairFishing(engine::World& world, engine::Object& root,
                        const UnfairFishingConfig& config);
