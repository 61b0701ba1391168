/*
 * Supplies the board that the bot's search works on, and holds a second scoring that goes by the
 * first full line found.
 */
#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"

#include "engine/log/log.h"

#include <memory>

void QuovTicTacToeBrain::Awake() {
    instance_ = handleAs<QuovTicTacToeBrain>();
}

QuovTicTacToeChessData& QuovTicTacToeBrain::Board() {
    if (QuovTicTacToeChessData* board = CurrentBoard())
        return *board;
    // Something else was put in the slot: the game's board replaces it.
    engine::Log::Warning("QuovTicTacToeBrain: the search board was not a tic-tac-toe board; "
                         "an empty one is used");
    // ResetBoard fills the slot with the right type, which is why the result of the next
    // CurrentBoard() can be used without a check.
    ResetBoard();
    return *CurrentBoard();
}

void QuovTicTacToeBrain::ResetBoard() {
    // The old board object is replaced, so a reference taken from Board() earlier must not be used
    // after this.
    currentChessData = std::make_unique<QuovTicTacToeChessData>();
}

float QuovTicTacToeBrain2::EvaluateBoard(const QuovTicTacToeChessData& board) const {
    const auto& m = board.Matrix;
    auto score = [this](int value) {
        return value == player ? 10.0f : (value == opponent ? -10.0f : 0.0f);
    };
    // The test against 0 is needed because three empty cells match each other too. The order
    // decides when both sides have a line: with the brain as -1, x = 0 full of 1 and x = 1 full of
    // -1 give -10.
    for (int x = 0; x < 3; ++x)
        if (m[x][0] != 0 && m[x][0] == m[x][1] && m[x][1] == m[x][2])
            return score(m[x][0]);
    for (int y = 0; y < 3; ++y)
        if (m[0][y] != 0 && m[0][y] == m[1][y] && m[1][y] == m[2][y])
            return score(m[0][y]);
    if (m[0][0] != 0 && m[0][0] == m[1][1] && m[1][1] == m[2][2])
        return score(m[0][0]);
    if (m[2][0] != 0 && m[2][0] == m[1][1] && m[1][1] == m[0][2])
        return score(m[2][0]);
    return 0.0f;
}
