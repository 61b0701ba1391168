#pragma once
// Registers the king of the yard template "KingOfTheYard" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct KingYardConfig;

void RegisterKingOfTheYard(engine::World& world);

// Builds the yard on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildKingOfTheYard(engine::World& world, engine::Object& root, const KingYardConfig& config);
