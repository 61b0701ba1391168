#pragma once
// Registers the beach ball template "BeachBall" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct BeachBallConfig;

void RegisterBeachBall(engine::World& world);

// Builds the field on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildBeachBall(engine::World& world, engine::Object& root, const BeachBallConfig& config);
