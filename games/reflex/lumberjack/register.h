#pragma once
// The lumberjack race template "Lumberjack": the camera, the two trees with their
// lumberjacks (red at the bottom, blue upside down at the top) and the manager.
struct LumberjackConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildLumberjack(engine::World& world, engine::Object& root, const LumberjackConfig& c);
void RegisterLumberjack(engine::World& world);
