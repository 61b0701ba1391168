#pragma once
// The pizza race template "PizzaRace": the camera, each side's pizza with its
// slots, bell, menu and copy of the order (blue's turned to face him), the start
// banners and the controller.
struct PizzaRaceConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildPizzaRace(engine::World& world, engine::Object& root, const PizzaRaceConfig& c);
void RegisterPizzaRace(engine::World& world);
