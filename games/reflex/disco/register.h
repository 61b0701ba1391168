#pragma once
// The disco template "Disco": the floor with four lanes (their zones, limits and
// press areas), the two spawners and the note templates, each side's fruit walls
// and dancer, blue's bot lanes, the clock and the match.
struct DiscoConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildDisco(engine::World& world, engine::Object& root, const DiscoConfig& c);
void RegisterDisco(engine::World& world);
