#pragma once
// The world's enabled touch marks (engine::MonkeyTarget) as the monkey's screen
// aims, through the main camera; none without a camera.
#include "engine/input/monkey.h"

#include <vector>

namespace engine {
class World;

std::vector<MonkeyAim> MonkeyAimsOf(const World& world);

} // namespace engine
