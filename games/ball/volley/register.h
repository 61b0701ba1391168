#pragma once
// Volley: a 3D volleyball duel over a net, red's crab on the near half, blue's or
// the computer's on the far half.
namespace engine {
class World;
class Object;
} // namespace engine
struct PingPongConfig;

void BuildVolley(engine::World& world, engine::Object& root, const PingPongConfig& config);
void RegisterVolley(engine::World& world);
