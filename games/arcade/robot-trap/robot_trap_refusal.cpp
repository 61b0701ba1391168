#include "games/arcade/robot-trap/robot_trap_refusal.h"

#include "shell/framework/shell_links.h"

#include "engine/log/log.h"

void RobotTrapRefusal::Start() {
    engine::Log::Error("RobotTrap: the game does not start: " + reason);
    if (Brimo::BrimoManager* m = Brimo::detail::ExistingManager())
        m->OnEndModeGame(GamePlayer::None);
}
