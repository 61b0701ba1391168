#pragma once
// The high-striker template "HighStriker": the tower with its marks, markers and
// bell, the puck, the swinging stick, the hammer with its human and bot drivers,
// the turning view and the match.
namespace engine {
class World;
class Object;
} // namespace engine

void BuildHighStriker(engine::World& world, engine::Object& root);
void RegisterHighStriker(engine::World& world);
