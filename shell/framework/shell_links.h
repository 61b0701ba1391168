#pragma once
// How the game bases reach the shell: the central manager and the event hub when
// they are in the scene. Unlike their own accessors these never create one, so a
// game built without the shell (a test, a preview) runs and simply reports nothing.
#include "shell/brimo_manager.h"
#include "shell/ui_manager_brimo.h"

#include <glm/glm.hpp>

namespace Brimo::detail {

BrimoManager* ExistingManager();
UIManagerBrimo* ExistingHub();

// The match settings as a game reads them; without a manager: one player, full
// target, Easy.
bool PvsP();
bool UseReduceWinPoint();

// A player's 8-bit colour as 0..1 channels; white without a manager.
glm::vec4 PlayerColor(bool p1);

} // namespace Brimo::detail
