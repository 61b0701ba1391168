/*
 * Plays player 2 when the opponent is the bot. At the hand-over the match system calls
 * CalculateSpawnPiece, which asks the brain for a move, reserves the matching touch cell and
 * starts a delayed routine. That routine places through SpawPoolOXAndCheck, the same entry the
 * taps use, so the bot's move passes the same checks.
 */
#include "games/board/tic-tac-toe/tic_tac_toe_com.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_input.h"
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <cmath>

void TicTacToeCom::Awake() {
    instance_ = handleAs<TicTacToeCom>();
}

std::optional<glm::vec2> TicTacToeCom::SearchMove() {
    QuovTicTacToeBrain* brain = QuovTicTacToeBrain::Instance();
    if (!brain) {
        engine::Log::Warning("TicTacToeCom: no search brain; the bot does not move");
        return std::nullopt;
    }
    brain->Board(); // a wrong board type is replaced, logged
    auto best = brain->FindNextBoard();
    if (!best)
        return std::nullopt;
    return best->justMove;
}

glm::vec2 TicTacToeCom::ChoosePos() {
    // The fallback (-1, -1) lies off the board, and the match system ignores a placement there.
    return SearchMove().value_or(kNoMove);
}

glm::vec2 TicTacToeCom::RandomPos() {
    QuovTicTacToeBrain* brain = QuovTicTacToeBrain::Instance();
    if (!brain)
        return kNoMove;
    const QuovTicTacToeChessData& board = brain->Board();
    glm::vec2 empty[9];
    int count = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (board.Matrix[x][y] == 0)
                empty[count++] = {static_cast<float>(x), static_cast<float>(y)};
    // Stop before the draw, which needs at least one candidate; only the first `count` slots of
    // the array are filled.
    if (count == 0) {
        engine::Log::Warning("TicTacToeCom: no empty cell to pick at random");
        return kNoMove;
    }
    return empty[engine::Random::Engine().Index(count)];
}

void TicTacToeCom::CalculateSpawnPiece() {
    const std::optional<glm::vec2> move = SearchMove();
    if (!move)
        return;
    // Reserve the touch cell so no tap can take it before the O lands.
    for (const auto& handle : ticTacToeInputs) {
        TicTacToeInput* cell = handle.get();
        if (!cell || cell->isCheck)
            continue;
        const glm::vec3 at = cell->transform().localPosition();
        // Cells are 1 apart, so a reach of 0.5 picks one: for move (2, 1), cell (1, 1) is off by 1
        // in x and fails.
        if (std::abs(at.x - move->x) <= kCellReach && std::abs(at.y - move->y) <= kCellReach) {
            cell->isCheck = true;
            break;
        }
    }
    StartRoutine(PlaceLater(*move));
}

// The move is taken by value because the routine outlives the caller's local. The system is looked
// up after the wait, as it may be gone by then.
engine::Routine TicTacToeCom::PlaceLater(glm::vec2 move) {
    co_await engine::WaitForSeconds{kPlaceDelay};
    if (auto* system = TicTacToeSystem::Instance())
        system->SpawPoolOXAndCheck(move.x, move.y);
}
