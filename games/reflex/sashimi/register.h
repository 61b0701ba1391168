#pragma once
// The sashimi template "Sashimi": the turning table and its sushi, each player's
// chopsticks with the press area over his half, the bot's chopsticks, the continue
// offer's two buttons and the controller; a refused record builds only the
// refusal.
struct SashimiConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildSashimi(engine::World& world, engine::Object& root, const SashimiConfig& c);
void RegisterSashimi(engine::World& world);
