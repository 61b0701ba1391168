#pragma once
// The water game template: two tanks of balls, each with two pump buttons and
// one basket, the blue tank being the red one turned by 180 degrees.
namespace engine {
class World;
class Object;
} // namespace engine
struct WaterGameConfig;

void BuildWaterGame(engine::World& world, engine::Object& root, const WaterGameConfig& c);
void RegisterWaterGame(engine::World& world);
