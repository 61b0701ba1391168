#include "games/board/shared/board_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"

void BoardRefusal::Start() {
    engine::Log::Error(game + ": the game does not start: " + reason);
    Brimo::MatchLink(game).End(GamePlayer::None);
}
