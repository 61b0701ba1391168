/*
 * Logs why the record was refused, then ends the match with no winner.
 */
#include "games/arcade/table-push/table_push_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"

void TablePushRefusal::Start() {
    engine::Log::Error("TablePush: the game does not start: " + reason);
    Brimo::MatchLink("TablePush").End(GamePlayer::None);
}
