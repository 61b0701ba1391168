// The tic-tac-toe bot at Hard: the search for its opening move on an empty board
// (depth 9) through TicTacToeCom, as the game asks for it, with the allocations
// per search. "nodes" is the AlphaBeta calls of the same search through the board
// interface (all nine first moves); the bot searches one first move of each
// symmetry class, so per_node is the time spread over those nodes.
// Goal: at most 1 ms per search, no allocation per node.
#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_com.h"
#include "games/board/tic-tac-toe/tic_tac_toe_controller.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include "tests/support/counting_new.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kHard = 2;

// The same search through the board interface, which scores every node it
// visits: its evaluation count is the number of nodes.
class CountingBrain : public QuovBrain {
public:
    mutable long nodes = 0;
    float Evaluate(const QuovBoardData& data) const override {
        ++nodes;
        const auto& board = static_cast<const QuovTicTacToeChessData&>(data);
        return QuovTicTacToeBrain::kOwnLine * static_cast<float>(board.CountLines(player)) +
               QuovTicTacToeBrain::kOpponentLine * static_cast<float>(board.CountLines(opponent));
    }
};

struct Bot {
    engine::World world;
    QuovTicTacToeBrain* brain;
    TicTacToeCom* com;
    Bot() {
        engine::Object* o = world.CreateObject("TicTacToeSystem");
        brain = o->AddComponent<QuovTicTacToeBrain>();
        com = o->AddComponent<TicTacToeCom>();
        brain->depth = Brimo::TicTacToeController::DepthFor(kHard);
    }
};

long OpeningNodes(glm::vec2& move) {
    CountingBrain brain;
    brain.depth = Brimo::TicTacToeController::DepthFor(kHard);
    engine::Random::Engine().Seed(kSeed);
    auto best = brain.FindNextMove(0);
    move =
        best ? static_cast<const QuovTicTacToeChessData&>(*best).justMove : TicTacToeCom::kNoMove;
    return brain.nodes;
}

void BM_HardOpeningThroughTheBot(benchmark::State& state) {
    glm::vec2 unused;
    const long nodes = OpeningNodes(unused);
    Bot bot;
    long searches = 0;
    const long before = counting_new::Allocations();
    for (auto _ : state) {
        engine::Random::Engine().Seed(kSeed);
        glm::vec2 move = bot.com->ChoosePos();
        benchmark::DoNotOptimize(move);
        ++searches;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocs_per_search"] =
        static_cast<double>(counting_new::Allocations() - before) / static_cast<double>(searches);
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(nodes * searches),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HardOpeningThroughTheBot)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    glm::vec2 exact;
    const long nodes = OpeningNodes(exact);
    Bot bot;
    engine::Random::Engine().Seed(kSeed);
    const glm::vec2 move = bot.com->ChoosePos();
    std::printf("hard opening: %ld nodes; move (%g, %g) through the bot, (%g, %g) through the "
                "interface%s\n",
                nodes, move.x, move.y, exact.x, exact.y, move == exact ? "" : "  MISMATCH");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
