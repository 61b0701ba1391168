#pragma once
// The tic-tac-toe bot's search: QuovBrain's alpha-beta on the 3 x 3 board, scored
// by full lines. The brain plays -1 (player 2) against 1 (player 1).
#include "engine/core/component.h"
#include "foundation/quov/quov_brain_of.h"
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

class QuovTicTacToeBrain : public engine::Component,
                           public QuovBrainOf<QuovTicTacToeChessData, QuovTicTacToeBrain> {
public:
    static constexpr float kOwnLine = 10.0f;
    static constexpr float kOpponentLine = -100.0f;
    // Line counts do not change under a turn or mirror of the board, so the
    // search may reuse the value of a symmetric candidate move.
    static constexpr bool kSymmetricEvaluation = true;

    // The live brain of the running game (the last one created).
    static QuovTicTacToeBrain* Instance() { return instance_.get(); }

    // +10 for each full line of `player`, -100 for each of `opponent`; a losing
    // line weighs more so the bot blocks before it builds.
    template <class Position> float EvaluateBoard(const Position& board) const {
        return kOwnLine * static_cast<float>(board.CountLines(player)) +
               kOpponentLine * static_cast<float>(board.CountLines(opponent));
    }

    // The board being searched, as the game writes it; never null.
    QuovTicTacToeChessData& Board();
    // A new empty board, so a new match never sees the old marks.
    void ResetBoard();

    void Awake() override;

private:
    inline static engine::Handle<QuovTicTacToeBrain> instance_;
};

// Kept for reference play, not used by the game: +10 when the first full line
// found (constant x, then constant y, then the main diagonal, then the
// anti-diagonal) is the brain's, -10 when it is the opponent's, else 0. The
// typed search seals Evaluate, so this is a sibling brain rather than a subclass.
class QuovTicTacToeBrain2 : public QuovBrainOf<QuovTicTacToeChessData, QuovTicTacToeBrain2> {
public:
    float EvaluateBoard(const QuovTicTacToeChessData& board) const;
};
