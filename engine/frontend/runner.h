#pragma once
// Runs the world: headless on a simulated clock at a fixed 1/60 s, or in a window.
#include "engine/frontend/options.h"

#include <functional>
#include <string>

namespace engine {

class World;

struct RunHooks {
    // Registers scenes and templates and starts scene 0.
    std::function<void(World&, const RunOptions&)> setup;
    // Called once a frame after the frame ran (drives --game, --monkey, ...).
    std::function<void(World&)> afterFrame;
    // True when the run should end now (e.g. 2 s after the match ended).
    std::function<bool(World&)> done;
    // Renders the current frame to a PNG (offscreen); false on failure.
    std::function<bool(World&, const std::string& file)> screenshot;
    // The window is open (an SDL_Window*); the drawing layer attaches to it and
    // presents each frame. Without it the window shows a plain background.
    std::function<void(World&, void* sdlWindow)> windowOpened;
    std::function<void(World&)> windowClosing;
    // A non-zero code fails the run (e.g. --game named nothing playable).
    std::function<int()> exitCode;
};

// Returns the process exit code.
int Run(const RunOptions& options, const RunHooks& hooks);

} // namespace engine
