#pragma once
// Registers the mini-golf template "MiniGolf" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct MiniGolfConfig;

void RegisterMiniGolf(engine::World& world);

// Builds the board on `root` from `config` (the template does this with the
// authored record).
void BuildMiniGolf(engine::World& world, engine::Object& root, const MiniGolfConfig& config);
