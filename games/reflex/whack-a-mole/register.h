#pragma once
// The whack-a-mole template "WhackAMole": the lawn and its holes, a mole in each
// with its touch box, the field's touch reader, the bot, the rules and the start;
// a refused record builds only the refusal.
struct WhackAMoleConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildWhackAMole(engine::World& world, engine::Object& root, const WhackAMoleConfig& c);
void RegisterWhackAMole(engine::World& world);
