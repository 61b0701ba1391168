#pragma once
// Ping pong: a 3D table-tennis duel, red at the near end, blue or the computer at
// the far end.
namespace engine {
class World;
class Object;
} // namespace engine
struct PingPongConfig;

void BuildPingPong(engine::World& world, engine::Object& root, const PingPongConfig& config);
void RegisterPingPong(engine::World& world);
