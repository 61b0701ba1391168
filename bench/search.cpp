// Game-tree search on tic-tac-toe: the bot's opening search on an empty board at
// the Easy, Normal and Hard depths (5, 7, 9), with node and allocation counts.
// Goal: the Hard opening search within 1 ms, no allocation per node on either
// path, the same move as the search through the board interface.
// Connect four: the bot's search at its depths (2, 3, 4) on the empty board and
// on a midgame position, with node counts. Goal: a Hard move well under a frame
// (16.7 ms).
// BM_OpeningSearch reuses the values of symmetric first moves as the bot does;
// BM_OpeningSearchEveryCandidate searches all nine, so its per_node is the cost
// of one node; "nodes" counts the AlphaBeta calls of the interface search.
#include "engine/random/random.h"
#include "foundation/quov/quov_4_in_row_board_data.h"
#include "foundation/quov/quov_brain_of.h"
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

#include "tests/support/counting_new.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr std::uint64_t kSeed = 7;

// The tic-tac-toe bot's evaluation: +10 per line of its own, -100 per line of the
// player's.
template <class Position> float LineScore(const Position& board, int player, int opponent) {
    return 10.0f * static_cast<float>(board.CountLines(player)) -
           100.0f * static_cast<float>(board.CountLines(opponent));
}

template <bool Symmetric>
class TicTacToeBrainOf : public QuovBrainOf<QuovTicTacToeChessData, TicTacToeBrainOf<Symmetric>> {
public:
    static constexpr bool kSymmetricEvaluation = Symmetric;
    template <class Position> float EvaluateBoard(const Position& board) const {
        return LineScore(board, this->player, this->opponent);
    }
};
using TicTacToeBrain = TicTacToeBrainOf<true>;

// The same evaluation through the interface path, which evaluates every node:
// its evaluation count is the number of AlphaBeta calls.
class InterfaceBrain : public QuovBrain {
public:
    mutable long nodes = 0;
    float Evaluate(const QuovBoardData& data) const override {
        ++nodes;
        return LineScore(static_cast<const QuovTicTacToeChessData&>(data), player, opponent);
    }
};

struct Opening {
    long nodes = 0;
    glm::vec2 move{-1.0f, -1.0f};
};

Opening InterfaceOpening(int depth) {
    InterfaceBrain brain;
    brain.depth = depth;
    engine::Random::Engine().Seed(kSeed);
    auto move = brain.FindNextMove(0);
    Opening result;
    result.nodes = brain.nodes;
    if (move)
        result.move = static_cast<const QuovTicTacToeChessData&>(*move).justMove;
    return result;
}

template <class Brain = TicTacToeBrain> glm::vec2 TypedOpening(int depth) {
    Brain brain;
    brain.depth = depth;
    engine::Random::Engine().Seed(kSeed);
    auto move = brain.FindNextBoard();
    return move ? move->justMove : glm::vec2(-1.0f, -1.0f);
}

// Nodes of the whole game tree from the empty board (root included), as minimax
// without pruning visits them.
long FullTree(const QuovTicTacToeChessData& board, int turn) {
    long nodes = 1;
    if (board.IsWin(1) || board.IsWin(-1) || !board.isCanMove())
        return nodes;
    board.ForEachNextStep(turn, [&](const QuovTicTacToeChessData& child) {
        nodes += FullTree(child, -turn);
        return false;
    });
    return nodes;
}

// Searches from the brain's board, each from the same seed, with the counters
// every search bench reports: the nodes of one search, allocations per search and
// seconds per node.
template <class Brain> void TimedSearches(benchmark::State& state, Brain& brain, long nodes) {
    long searches = 0;
    const long allocationsBefore = counting_new::Allocations();
    for (auto _ : state) {
        engine::Random::Engine().Seed(kSeed);
        auto move = brain.FindNextBoard();
        benchmark::DoNotOptimize(move);
        ++searches;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocs_per_search"] =
        static_cast<double>(counting_new::Allocations() - allocationsBefore) /
        static_cast<double>(searches);
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(nodes * searches),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class Brain> void OpeningSearch(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    Brain brain;
    brain.depth = depth;
    TimedSearches(state, brain, InterfaceOpening(depth).nodes);
}
void BM_OpeningSearch(benchmark::State& state) {
    OpeningSearch<TicTacToeBrain>(state);
}
BENCHMARK(BM_OpeningSearch)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_OpeningSearchEveryCandidate(benchmark::State& state) {
    OpeningSearch<TicTacToeBrainOf<false>>(state);
}
BENCHMARK(BM_OpeningSearchEveryCandidate)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_OpeningSearchThroughInterface(benchmark::State& state) {
    InterfaceBrain brain;
    brain.depth = static_cast<int>(state.range(0));
    // The first search grows the per-ply buffers; the count is of the searches after.
    brain.FindNextMove(0);
    long searches = 0;
    const long allocationsBefore = counting_new::Allocations();
    for (auto _ : state) {
        engine::Random::Engine().Seed(kSeed);
        auto move = brain.FindNextMove(0);
        benchmark::DoNotOptimize(move);
        ++searches;
    }
    state.counters["allocs_per_search"] =
        static_cast<double>(counting_new::Allocations() - allocationsBefore) /
        static_cast<double>(searches);
}
BENCHMARK(BM_OpeningSearchThroughInterface)->Arg(9)->Unit(benchmark::kMicrosecond);

// ---- connect four

// The empty board, or twelve pieces of an opening in the middle lanes.
Quov4InRowBoardData FourInRowPosition(bool midgame) {
    Quov4InRowBoardData board;
    if (!midgame)
        return board;
    int side = 1;
    for (int lane : {3, 3, 2, 4, 4, 2, 3, 5, 1, 2, 4, 3}) {
        board.Matrix[lane][board.LowestEmpty(lane)] = side;
        side = -side;
    }
    return board;
}

// Scores the packed form too, so the search below the candidates runs on it.
class FourInRowBrain : public QuovBrainOf<Quov4InRowBoardData, FourInRowBrain> {
public:
    template <class Position> float EvaluateBoard(const Position& board) const {
        return Quov4InRowScore(board, player, opponent);
    }
};

int TypedFourInRowLane(int depth, bool midgame) {
    FourInRowBrain brain;
    brain.depth = depth;
    brain.currentChessData = std::make_unique<Quov4InRowBoardData>(FourInRowPosition(midgame));
    engine::Random::Engine().Seed(kSeed);
    auto move = brain.FindNextBoard();
    return move ? static_cast<int>(move->justMove.x) : -1;
}

// The interface path scores every node, so its count is the AlphaBeta calls.
class FourInRowInterfaceBrain : public QuovBrain {
public:
    mutable long nodes = 0;
    float Evaluate(const QuovBoardData& data) const override {
        ++nodes;
        return Quov4InRowScore(static_cast<const Quov4InRowBoardData&>(data), player, opponent);
    }
};

long FourInRowNodes(int depth, bool midgame, int* lane = nullptr) {
    FourInRowInterfaceBrain brain;
    brain.depth = depth;
    brain.currentChessData = std::make_unique<Quov4InRowBoardData>(FourInRowPosition(midgame));
    engine::Random::Engine().Seed(kSeed);
    auto move = brain.FindNextMove(0);
    if (lane)
        *lane =
            move ? static_cast<int>(static_cast<const Quov4InRowBoardData&>(*move).justMove.x) : -1;
    return brain.nodes;
}

void FourInRowSearch(benchmark::State& state, bool midgame) {
    const int depth = static_cast<int>(state.range(0));
    FourInRowBrain brain;
    brain.depth = depth;
    brain.currentChessData = std::make_unique<Quov4InRowBoardData>(FourInRowPosition(midgame));
    TimedSearches(state, brain, FourInRowNodes(depth, midgame));
}
void BM_FourInRowOpening(benchmark::State& state) {
    FourInRowSearch(state, false);
}
BENCHMARK(BM_FourInRowOpening)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
void BM_FourInRowMidgame(benchmark::State& state) {
    FourInRowSearch(state, true);
}
BENCHMARK(BM_FourInRowMidgame)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    std::printf("minimax without pruning, whole tree: %ld nodes (549946 expected)\n",
                FullTree(QuovTicTacToeChessData(), -1));
    for (int depth : {5, 7, 9}) {
        const Opening exact = InterfaceOpening(depth);
        const glm::vec2 typed = TypedOpening(depth);
        const glm::vec2 every = TypedOpening<TicTacToeBrainOf<false>>(depth);
        std::printf("opening search, depth %d: %ld AlphaBeta calls; move (%g, %g) through the "
                    "interface, (%g, %g) typed%s\n",
                    depth, exact.nodes, exact.move.x, exact.move.y, typed.x, typed.y,
                    exact.move == typed && exact.move == every ? "" : "  MISMATCH");
    }
    for (bool midgame : {false, true})
        for (int depth : {2, 3, 4}) {
            int lane = -1;
            const long nodes = FourInRowNodes(depth, midgame, &lane);
            const int typed = TypedFourInRowLane(depth, midgame);
            std::printf("connect four %s, depth %d: %ld AlphaBeta calls; lane %d through the "
                        "interface, %d typed%s\n",
                        midgame ? "midgame" : "opening", depth, nodes, lane, typed,
                        lane == typed ? "" : "  MISMATCH");
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
