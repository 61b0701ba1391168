#pragma once
// The window front-end: portrait, resizable, letterboxed to 9:16; mouse acts as
// finger 0, SDL finger events as touches, Escape as back; paced to 60 fps.
#include "engine/frontend/runner.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

class World;

int RunWindow(World& world, const RunOptions& options, const RunHooks& hooks);

// False, with an error line saying how to get one, when no display can show the
// window; asked before anything is built.
bool DisplayAvailable();

// SDL's drivers that open no visible window (picked when there is no display).
bool IsWindowlessVideoDriver(std::string_view driver);

// Maps a window pixel (origin top-left) to the logical screen (origin bottom-left)
// for a window of `win` pixels showing a letterboxed `logical` screen.
glm::vec2 WindowToScreen(glm::vec2 pixel, glm::vec2 win, glm::vec2 logical);

} // namespace engine
