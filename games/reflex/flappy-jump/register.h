#pragma once
// The flappy-jump template "FlappyJump": the cameras manager with both halves (each
// a camera on its player, its sky, scroll, hoop marks, floor, ceiling and touch
// area), the blue bot and the match; the bird and hoop templates they are made from.
struct FlappyJumpConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildFlappyJump(engine::World& world, engine::Object& root, const FlappyJumpConfig& c);
void RegisterFlappyJump(engine::World& world);
