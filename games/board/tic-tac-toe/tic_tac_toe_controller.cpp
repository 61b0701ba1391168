#include "games/board/tic-tac-toe/tic_tac_toe_controller.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "shell/framework/match_link.h"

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

void TicTacToeController::Awake() {
    match_.StartCountdown();
}

void TicTacToeController::Start() {
    // The game keeps no score. The in-game bar is not part of the shell yet; its
    // score panel is hidden here once it is.
    SetPvPOrCom();
}

void TicTacToeController::SetPvPOrCom() {
    if (MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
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
