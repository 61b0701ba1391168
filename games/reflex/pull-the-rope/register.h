#pragma once
// The pull-the-rope template "PullTheRope": the field with both marks, the rope
// with its flag and the two teams, their legs, the halves a player taps on, the
// bot and the match.
struct PullTheRopeConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildPullTheRope(engine::World& world, engine::Object& root, const PullTheRopeConfig& c);
void RegisterPullTheRope(engine::World& world);
