#pragma once
// Registers the "Basketball" template with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct BasketballConfig;

void RegisterBasketball(engine::World& world);

// Builds the table on `root` from `config` (the template does this with the
// authored record).
void BuildBasketball(engine::World& world, engine::Object& root, const BasketballConfig& config);
