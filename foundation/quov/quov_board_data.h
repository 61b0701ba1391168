#pragma once
// One position of a two-sided, turn-based game as the game-tree search sees it.
// Sides are the plain integers the board stores in its cells.
#include <cstddef>
#include <memory>
#include <utility>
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

    // NextSteps(turn) written over `steps`: the first n entries (n is returned) are
    // the boards NextSteps would give, in its order. A board type that can refill
    // its own kind of board in place does so, so a search that keeps one buffer per
    // ply allocates nothing once the buffers have grown; entries past n stay for
    // later reuse. This default allocates as NextSteps does.
    virtual std::size_t NextStepsInto(int turn,
                                      std::vector<std::unique_ptr<QuovBoardData>>& steps) const {
        auto fresh = NextSteps(turn);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            if (i < steps.size())
                steps[i] = std::move(fresh[i]);
            else
                steps.push_back(std::move(fresh[i]));
        }
        return fresh.size();
    }

protected:
    QuovBoardData() = default;
    QuovBoardData(const QuovBoardData&) = default;
    QuovBoardData& operator=(const QuovBoardData&) = default;
};
