// Allocations of the searches, counted by this test program's operator new: the
// interface search may allocate per search (its
// candidates) but not per node, and the typed search not at all.
#include "foundation/quov/quov_brain.h"
#include "foundation/quov/quov_brain_of.h"
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

#include "engine/random/random.h"
#include "support/counting_new.h"

#include <gtest/gtest.h>

namespace {

template <class Position> float LineScore(const Position& board, int player, int opponent) {
    return 10.0f * static_cast<float>(board.CountLines(player)) -
           100.0f * static_cast<float>(board.CountLines(opponent));
}

class InterfaceBot : public QuovBrain {
public:
    mutable long nodes = 0;
    float Evaluate(const QuovBoardData& board) const override {
        ++nodes;
        return LineScore(static_cast<const QuovTicTacToeChessData&>(board), player, opponent);
    }
};

class TypedBot : public QuovBrainOf<QuovTicTacToeChessData, TypedBot> {
public:
    static constexpr bool kSymmetricEvaluation = true;
    template <class Position> float EvaluateBoard(const Position& board) const {
        return LineScore(board, player, opponent);
    }
};

template <class F> long AllocationsOf(F&& f) {
    const long before = counting_new::Allocations();
    f();
    return counting_new::Allocations() - before;
}

TEST(QuovBrainAllocations, InterfaceSearchAllocatesPerSearchNotPerNode) {
    struct Case {
        int depth;
        long minNodes;
    };
    // Opening searches from the empty board: from a few hundred nodes to 291,147.
    const Case cases[] = {{1, 50}, {5, 50000}, {9, 290000}};
    InterfaceBot brain;
    // The first search grows one buffer of boards per ply.
    brain.depth = 9;
    const long firstSearch = AllocationsOf([&] { brain.FindNextMove(0); });
    EXPECT_LT(firstSearch, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        brain.depth = c.depth;
        brain.nodes = 0;
        engine::Random::Engine().Seed(1);
        const long allocations = AllocationsOf([&] {
            auto move = brain.FindNextMove(0);
            EXPECT_TRUE(move);
        });
        EXPECT_GT(brain.nodes, c.minNodes);
        // The nine candidates and their list: what FindNextMove hands back from.
        EXPECT_LE(allocations, 10);
    }
}

TEST(QuovBrainAllocations, TypedSearchAllocatesNothing) {
    TypedBot brain;
    for (int depth : {1, 5, 9}) {
        SCOPED_TRACE(depth);
        brain.depth = depth;
        engine::Random::Engine().Seed(1);
        EXPECT_EQ(AllocationsOf([&] { EXPECT_TRUE(brain.FindNextBoard()); }), 0);
    }
}

} // namespace
