#pragma once
// Registers the two crocodile dentist templates, "CrocodileDentist" (2D) and
// "CrocodileDentist3D", with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct CrocodileDentistConfig;
struct CrocodileDentist3DConfig;

void RegisterCrocodileDentist(engine::World& world);
void RegisterCrocodileDentist3D(engine::World& world);

// Build a game on `root` from `config` (the templates do this with the authored
// records).
void BuildCrocodileDentist(engine::World& world, engine::Object& root,
                           const CrocodileDentistConfig& config);
void BuildCrocodileDentist3D(engine::World& world, engine::Object& root,
                             const CrocodileDentist3DConfig& config);
