#pragma once
// Registers the hot potato template "HotPotato" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct HotPotatoConfig;

void RegisterHotPotato(engine::World& world);

// Builds the ring on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildHotPotato(engine::World& world, engine::Object& root, const HotPotatoConfig& config);
