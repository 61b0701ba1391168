#pragma once
// Registers the pinball duel template "Pinball" with a world.
namespace engine {
class World;
} // namespace engine

void RegisterPinball(engine::World& world);
