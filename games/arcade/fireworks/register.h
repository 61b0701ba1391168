#pragma once
// The firework duel template: a turning launcher and a damage zone per side, the
// power-up in the middle and a dragon lane in each half.
namespace engine {
class World;
class Object;
} // namespace engine
struct FireworkConfig;

void BuildFireworks(engine::World& world, engine::Object& root, const FireworkConfig& c);
void RegisterFireworks(engine::World& world);
