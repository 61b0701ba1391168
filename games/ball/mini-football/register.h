#pragma once
// The mini-football template "MiniFootball": the pitch with its walls and goals,
// the ball, three footballers a side, the two sticks, the clock and the match.
struct MiniFootballConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildMiniFootball(engine::World& world, engine::Object& root,
                       const MiniFootballConfig& config);
void RegisterMiniFootball(engine::World& world);
