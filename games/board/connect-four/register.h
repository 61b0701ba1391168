#pragma once
// The connect-four game's template, "ConnectFour".
namespace engine {
class World;
class Object;
} // namespace engine
struct ConnectFourConfig;

void RegisterConnectFour(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildConnectFour(engine::World& world, engine::Object& root, const ConnectFourConfig& config);
