#pragma once
// The grab the diamond template "GrabTheDiamond": the table, the case, the diamond,
// the two beams, the two hands, the halves a player presses on and the controller.
struct GrabDiamondConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildGrabTheDiamond(engine::World& world, engine::Object& root, const GrabDiamondConfig& c);
void RegisterGrabTheDiamond(engine::World& world);
