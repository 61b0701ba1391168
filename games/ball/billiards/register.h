#pragma once
// Billiards: an eight-ball table seen from above, red and blue object balls, the
// eight and one shared cue ball on 2D bodies, six pockets and the cushions. A
// refused record builds only the refusal.
#include "games/ball/billiards/billiards_config.h"

namespace engine {
class World;
class Object;
} // namespace engine

void BuildBilliards(engine::World& world, engine::Object& root, const BilliardsConfig& c);
void RegisterBilliards(engine::World& world);
