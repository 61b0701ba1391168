/*
 * Stands in for a game whose table was refused: logs the reason, then ends the match with no
 * winner.
 */
#include "games/board/shared/board_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

void BoardRefusal::Start() {
    engine::Log::Error(game + ": the game does not start: " + reason);
    Brimo::MatchLink(game).End(GamePlayer::None);
}

bool RefuseBoard(engine::Object& root, const std::string& game, const std::string& reason) {
    // An empty reason means the table was accepted, so nothing is added.
    if (reason.empty())
        return false;
    auto* refusal = root.AddComponent<BoardRefusal>();
    refusal->game = game;
    refusal->reason = reason;
    return true;
}
