#pragma once
// Registers the knife target template "KnifeTarget" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct KnifeTargetConfig;

void RegisterKnifeTarget(engine::World& world);

// Builds the field on `root` from `config` (the template does this with the
// authored record).
void BuildKnifeTarget(engine::World& world, engine::Object& root, const KnifeTargetConfig& config);
