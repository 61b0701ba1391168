#pragma once
// Depth-limited minimax with alpha-beta pruning for a computer player. It knows no
// game: it walks boards through QuovBoardData and scores them with Evaluate.
//
// This base works on any board through the interface; below the candidates it
// keeps one buffer of boards per ply and refills them (NextStepsInto), so a board
// type that refills in place costs no allocation per node once the buffers have
// grown. Games that need speed derive from QuovBrainOf<Board, Game> instead
// (quov_brain_of.h): same results, same coin flips, no virtual call per node.
#include "foundation/quov/quov_board_data.h"

#include <cstddef>
#include <memory>
#include <vector>

class QuovBrain {
public:
    // Kept for the games that carry it; the search does not use it.
    struct QuovScore {
        float score = 0.0f;
        int depth = 0;
    };

    // The full window: minus and plus the largest finite float.
    static constexpr float kFullWindow = 3.4028235e38f;

    int player = -1;
    int opponent = 1;
    // Plies searched below a candidate move.
    int depth = 0;
    // The position the next move is chosen from; an empty tic-tac-toe board at first.
    std::unique_ptr<QuovBoardData> currentChessData;

    QuovBrain();
    virtual ~QuovBrain();
    QuovBrain(QuovBrain&&) noexcept;
    QuovBrain& operator=(QuovBrain&&) noexcept;

    // Static score from the brain's side (higher is better for `player`); 0 here.
    virtual float Evaluate(const QuovBoardData& board) const;
    // The chosen successor of currentChessData for `player` (the argument is not
    // consulted), or null when `player` has no move. Ties with the best so far are
    // settled by a coin flip of the engine's random, so later equal moves win more.
    virtual std::unique_ptr<QuovBoardData> FindNextMove(int turn);

    float MinMax(const QuovBoardData& board, int depth, bool isMax) const;
    // Value of `board` with `depth` plies left; `isMax` when `player` moves next.
    float AlphaBeta(const QuovBoardData& board, int depth, float alpha, float beta,
                    bool isMax) const;

protected:
    // The tie rule shared by both search paths, so they draw the same flips.
    static bool ReplacesBest(bool haveBest, float value, float bestValue);
    // Negative depths would search to the end of the game; they count as 0.
    int SearchDepth() const;

private:
    // Successor boards per ply of the running search, kept between searches.
    mutable std::vector<std::vector<std::unique_ptr<QuovBoardData>>> plyBoards_;
    mutable std::size_t ply_ = 0;
};
