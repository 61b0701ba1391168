#pragma once
// The spinner tool's template ("Spinner").
namespace engine {
class World;
class Object;
} // namespace engine
struct SpinnerConfig;

void BuildSpinner(engine::World& world, engine::Object& root, const SpinnerConfig& c);
void RegisterSpinner(engine::World& world);
