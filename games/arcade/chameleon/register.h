#pragma once
// Registers the chameleon and dragonfly template "Chameleon" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct ChameleonConfig;

void RegisterChameleon(engine::World& world);

// Builds the match on `root` from `config` (the template does this with the
// authored record).
void BuildChameleon(engine::World& world, engine::Object& root, const ChameleonConfig& config);
