#pragma once
// Registers the air-hockey template "AirHockey" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct AirHockeyConfig;

void RegisterAirHockey(engine::World& world);

// Builds the table on `root` from `config` (the template does this with the
// authored record).
void BuildAirHockey(engine::World& world, engine::Object& root, const AirHockeyConfig& config);
