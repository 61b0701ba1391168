#pragma once
// The bird arena template "BirdArena": the camera, the arena with its walls,
// ceiling and floor traps and twelve spike places a wall, the two birds, the
// touch areas of both halves, the game's own countdown panel and the manager.
struct HBPlayerConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildBirdArena(engine::World& world, engine::Object& root, const HBPlayerConfig& c);
void RegisterBirdArena(engine::World& world);
