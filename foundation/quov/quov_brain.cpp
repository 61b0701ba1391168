/*
 * Chooses a move by generating the successors of the current board, valuing each with a recursive
 * alpha-beta search and keeping the best. FindNextMove runs that loop, AlphaBeta supplies the
 * values and ReplacesBest settles which candidate stays. The search methods are const but share
 * the mutable buffers and the ply counter, so one brain can run only one search at a time.
 */
#include "foundation/quov/quov_brain.h"

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

#include <algorithm>
#include <string>

QuovBrain::QuovBrain() : currentChessData(std::make_unique<QuovTicTacToeChessData>()) {}
QuovBrain::~QuovBrain() = default;
QuovBrain::QuovBrain(QuovBrain&&) noexcept = default;
QuovBrain& QuovBrain::operator=(QuovBrain&&) noexcept = default;

float QuovBrain::Evaluate(const QuovBoardData&) const {
    return 0.0f;
}

bool QuovBrain::ReplacesBest(bool haveBest, float value, float bestValue) {
    if (!haveBest || value > bestValue)
        return true;
    // The flip is drawn only on an exact tie, because the short-circuit skips it otherwise;
    // drawing it elsewhere would shift the engine's random sequence. Of three equal candidates the
    // last wins half the time, the first two a quarter each.
    return value == bestValue && engine::Random::Range(0, 2) == 1;
}

int QuovBrain::SearchDepth() const {
    if (depth >= 0)
        return depth;
    engine::Log::Warning("QuovBrain: negative depth " + std::to_string(depth) + " searched as 0");
    return 0;
}

std::unique_ptr<QuovBoardData> QuovBrain::FindNextMove(int /*turn*/) {
    if (!currentChessData) {
        engine::Log::Warning("QuovBrain: no board to move on");
        return nullptr;
    }
    const int plies = SearchDepth();
    auto candidates = currentChessData->NextSteps(player);
    // An index equal to the size means that no candidate has been accepted yet.
    std::size_t best = candidates.size();
    float bestValue = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i])
            continue;
        candidates[i]->PrintData();
        // The candidate already contains the player's move, so the opponent is next and the node
        // minimises. The full window keeps each value exact, which the tie test relies on.
        const float value = AlphaBeta(*candidates[i], plies, -kFullWindow, kFullWindow, false);
        if (ReplacesBest(best != candidates.size(), value, bestValue)) {
            best = i;
            bestValue = value;
        }
    }
    if (best == candidates.size())
        return nullptr;
    candidates[best]->PrintData();
    return std::move(candidates[best]);
}

float QuovBrain::MinMax(const QuovBoardData& board, int plies, bool isMax) const {
    return AlphaBeta(board, plies, -kFullWindow, kFullWindow, isMax);
}

float QuovBrain::AlphaBeta(const QuovBoardData& board, int plies, float alpha, float beta,
                           bool isMax) const {
    const float score = Evaluate(board);
    // Wins are tested before isCanMove, so a winning move that fills the board is not scored as a
    // draw. Adding the plies left favours quick wins: one found with 3 left scores 2 more than one
    // with 1 left under equal evaluations.
    if (board.IsWin(player))
        return score + static_cast<float>(plies);
    if (board.IsWin(opponent))
        return score - static_cast<float>(plies);
    if (!board.isCanMove())
        return 0.0f;
    if (plies == 0)
        return score;
    // The successors go into this ply's buffer; deeper plies use the next ones.
    const std::size_t ply = ply_;
    // Growing the outer vector moves the inner ones but not the heap boards, so the references
    // held by shallower calls stay valid.
    if (plyBoards_.size() <= ply)
        plyBoards_.emplace_back();
    const std::size_t count = board.NextStepsInto(isMax ? player : opponent, plyBoards_[ply]);
    struct Descend {
        std::size_t& ply;
        explicit Descend(std::size_t& p) : ply(p) { ++ply; }
        ~Descend() { --ply; }
        Descend(const Descend&) = delete;
        Descend& operator=(const Descend&) = delete;
    } descend(ply_);
    // Fetched by index each time: a deeper ply's first visit may move the buffers.
    auto child = [&](std::size_t i) { return plyBoards_[ply][i].get(); };
    if (isMax) {
        float value = alpha;
        // Stops at count, not at the buffer's size: entries beyond it are left over from other
        // positions.
        for (std::size_t i = 0; i < count; ++i) {
            const QuovBoardData* next = child(i);
            if (!next)
                continue;
            value = std::max(value, AlphaBeta(*next, plies - 1, value, beta, false));
            // An equal value does not prune: with beta 2, a child worth 2 lets the loop go on and
            // one worth 3 ends it.
            if (value > beta)
                break;
        }
        return value;
    }
    float value = beta;
    for (std::size_t i = 0; i < count; ++i) {
        const QuovBoardData* next = child(i);
        if (!next)
            continue;
        value = std::min(value, AlphaBeta(*next, plies - 1, alpha, value, true));
        if (value < alpha)
            break;
    }
    return value;
}
