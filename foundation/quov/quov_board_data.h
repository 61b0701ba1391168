#pragma once
// One position of a two-sided, turn-based game as the game-tree search sees it.
// Sides are the plain integers the board stores in its cells.
#include <memory>
#include <vector>

class QuovBoardData {
public:
    virtual ~QuovBoardData() = default;

    // Every position one move of `turn` reaches, as new boards independent of this
    // one, in an order that stays the same from call to call. Empty: no move.
    virtual std::vector<std::unique_ptr<QuovBoardData>> NextSteps(int turn) const = 0;
    // Whether side `turn` holds a winning configuration.
    virtual bool IsWin(int turn) const = 0;
    // Debugging hook; the search relies on no effect.
    virtual void PrintData() const = 0;
    // Whether any move is left.
    virtual bool isCanMove() const = 0;

protected:
    QuovBoardData() = default;
    QuovBoardData(const QuovBoardData&) = default;
    QuovBoardData& operator=(const QuovBoardData&) = default;
};
