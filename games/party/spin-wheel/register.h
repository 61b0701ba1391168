#pragma once
// Registers the spin wheel tool's template "SpinWheel" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct SpinWheelConfig;

void RegisterSpinWheel(engine::World& world);

// Builds the tool on `root` from `config` (the template does this with the
// authored record).
void BuildSpinWheel(engine::World& world, engine::Object& root, const SpinWheelConfig& config);
