/*
 * Logs why the game cannot start, then ends the match with no winner.
 */
#include "games/arcade/king-of-the-yard/king_yard_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"

void KingYardRefusal::Start() {
    engine::Log::Error("KingOfTheYard: the game does not start: " + reason);
    Brimo::MatchLink("KingOfTheYard").End(GamePlayer::None);
}
