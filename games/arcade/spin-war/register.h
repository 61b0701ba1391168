#pragma once
// Spin war's template: the stage, the two tops, their sticks, the clash effect and
// the match controller.
namespace engine {
class World;
class Object;
} // namespace engine

struct SpinWarConfig;

void BuildSpinWar(engine::World& world, engine::Object& root, const SpinWarConfig& config);
void RegisterSpinWar(engine::World& world);
