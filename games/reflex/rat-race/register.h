#pragma once
// Registers the rat race template "RatRace" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct RatRaceConfig;

void RegisterRatRace(engine::World& world);

// Builds the arena on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildRatRace(engine::World& world, engine::Object& root, const RatRaceConfig& config);
