#pragma once
// The crab-volley template "CrabVolley": the sand court with its walls and floors,
// the ball, the two crabs with their inputs and the bot, and the match manager.
struct CrabVolleyConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildCrabVolley(engine::World& world, engine::Object& root, const CrabVolleyConfig& config);
void RegisterCrabVolley(engine::World& world);
