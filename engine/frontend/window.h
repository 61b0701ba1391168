#pragma once
// The window front-end: portrait, resizable, letterboxed to 9:16; mouse acts as
// finger 0, SDL finger events as touches, Escape as back; paced to 60 fps.
#include "engine/frontend/runner.h"

#include <glm/vec2.hpp>

namespace engine {

class World;

int RunWindow(World& world, const RunOptions& options, const RunHooks& hooks);

// Maps a window pixel (origin top-left) to the logical screen (origin bottom-left)
// for a window of `win` pixels showing a letterboxed `logical` screen.
glm::vec2 WindowToScreen(glm::vec2 pixel, glm::vec2 win, glm::vec2 logical);

} // namespace engine
