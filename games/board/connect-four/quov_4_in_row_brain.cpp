/*
 * Owns the bot's board, replacing it whole on every reset.
 */
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "engine/log/log.h"

#include <memory>

void Quov4InRowBrain::Awake() {
    instance_ = handleAs<Quov4InRowBrain>();
    ResetBoard();
}

// Don't keep the returned reference across ResetBoard, which puts a new board in place of the one
// it refers to.
Quov4InRowBoardData& Quov4InRowBrain::Board() {
    if (Quov4InRowBoardData* board = CurrentBoard())
        return *board;
    engine::Log::Warning("Quov4InRowBrain: the search board was not a connect-four board; "
                         "an empty one is used");
    ResetBoard();
    return *CurrentBoard();
}

void Quov4InRowBrain::ResetBoard() {
    currentChessData = std::make_unique<Quov4InRowBoardData>();
}
