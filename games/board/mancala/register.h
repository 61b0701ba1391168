#pragma once
// Mancala: two rows of six pits and a store at each end, 48 balls with 2D bodies
// sown one by one; red moves first, blue is the second player or the bot. A
// refused record builds only the refusal.
#include "games/board/mancala/mancala_config.h"

namespace engine {
class World;
class Object;
} // namespace engine

void BuildMancala(engine::World& world, engine::Object& root, const MancalaConfig& c);
void RegisterMancala(engine::World& world);
