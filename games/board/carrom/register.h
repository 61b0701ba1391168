#pragma once
// Carrom: a square board with four pockets, red and blue pucks and the queen on
// 2D bodies; each player places a striker on his baseline and flicks it. A
// refused record builds only the refusal.
#include "games/board/carrom/carrom_config.h"

namespace engine {
class World;
class Object;
} // namespace engine

void BuildCarrom(engine::World& world, engine::Object& root, const CarromConfig& c);
void RegisterCarrom(engine::World& world);
