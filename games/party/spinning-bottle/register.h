#pragma once
// The spinning bottle tool's template ("SpinningBottle").
namespace engine {
class World;
class Object;
} // namespace engine
struct SpinningBottleConfig;

void BuildSpinningBottle(engine::World& world, engine::Object& root, const SpinningBottleConfig& c);
void RegisterSpinningBottle(engine::World& world);
