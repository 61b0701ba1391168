/*
 * Stands in for the match: on Start it logs the reason and ends the match with no winner.
 */
#include "games/arcade/robot-trap/robot_trap_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"

void RobotTrapRefusal::Start() {
    engine::Log::Error("RobotTrap: the game does not start: " + reason);
    Brimo::MatchLink("RobotTrap").End(GamePlayer::None);
}
