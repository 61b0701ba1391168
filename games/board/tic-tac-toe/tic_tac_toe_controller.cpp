#include "games/board/tic-tac-toe/tic_tac_toe_controller.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "shell/framework/match_link.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <string>

namespace Brimo {

int TicTacToeController::DepthFor(int botState) {
    if (botState < 0 || botState > 2) {
        engine::Log::Warning("TicTacToe: bot level " + std::to_string(botState) +
                             " is not 0..2; the bot searches depth 0");
        return 0;
    }
    return botState * 2 + 5;
}

void TicTacToeController::Start() {
    // The game keeps no score: the bar's score tiles would only sit over the
    // board's left column. The bar opens with the game, before this first frame.
    if (auto* bar = world().FindObjectOfType<InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
    DuelAdapter::Start();
}

void TicTacToeController::SetPvP() {
    if (auto* system = TicTacToeSystem::Instance())
        system->IsPvP = true;
}

void TicTacToeController::SetCom() {
    if (auto* system = TicTacToeSystem::Instance())
        system->IsPvP = false;
    const int level = static_cast<int>(MatchLink::Level());
    if (auto* brain = QuovTicTacToeBrain::Instance())
        brain->depth = DepthFor(level);
}

} // namespace Brimo
