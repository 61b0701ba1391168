#include "games/arcade/table-push/table_push_refusal.h"

#include "shell/framework/shell_links.h"

#include "engine/log/log.h"

void TablePushRefusal::Start() {
    engine::Log::Error("TablePush: the game does not start: " + reason);
    if (Brimo::BrimoManager* m = Brimo::detail::ExistingManager())
        m->OnEndModeGame(GamePlayer::None);
}
