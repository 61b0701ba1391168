#pragma once
// Ghost attack's template: the arena, the characters with their person and ghost
// models, the two sticks, the skip-to-end button, the system and the manager.
namespace engine {
class World;
class Object;
} // namespace engine

struct GhostAttackConfig;

void BuildGhostAttack(engine::World& world, engine::Object& root, const GhostAttackConfig& config);
void RegisterGhostAttack(engine::World& world);
