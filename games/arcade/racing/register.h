#pragma once
// Registers the racing template "Racing" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct RacingConfig;

void RegisterRacing(engine::World& world);

// Builds the track on `root` from `config` (the template does this with the record).
void BuildRacing(engine::World& world, engine::Object& root, const RacingConfig& config);
