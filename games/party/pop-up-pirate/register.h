#pragma once
// Registers the pop-up pirate's template "PopUpPirate" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct PopUpPirateConfig;

void RegisterPopUpPirate(engine::World& world);

// Builds the game on `root` from `config` (the template does this with the
// authored record).
void BuildPopUpPirate(engine::World& world, engine::Object& root, const PopUpPirateConfig& config);
