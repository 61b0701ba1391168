#pragma once
// The search of QuovBrain specialised for one board type: the same values, the
// same move order and the same coin flips, without allocation or virtual calls
// per node. A game derives
//
//     class QuovTicTacToeBrain
//         : public QuovBrainOf<QuovTicTacToeChessData, QuovTicTacToeBrain> {
//     public:
//         template <class Position> float EvaluateBoard(const Position& board) const;
//     };
//
// and supplies its evaluation as EvaluateBoard, called statically (Evaluate is
// sealed so the two can never disagree). A brain without one scores every board 0.
// EvaluateBoard must be a pure function of the position: the search calls it only
// at the nodes whose value it returns.
//
// The board type provides, beside QuovBoardData, a copy constructor and
// `ForEachNextStep(turn, visit)`: the boards NextSteps(turn) returns, in the same
// order, handed to visit(const Board&) one at a time until visit returns true.
// A board may also offer a `Packed` form (see QuovTicTacToeChessData) answering
// the same questions from a few registers; when the game's EvaluateBoard accepts
// it too (a template over the position, as above), the search below the
// candidate moves runs on that form, which is several times faster.
//
// When the packed form also has `Canonical()` (one representative per class of
// positions equal under the board's symmetries) and the game declares
//
//     static constexpr bool kSymmetricEvaluation = true;
//
// (EvaluateBoard gives symmetric positions the same value), a candidate move
// that is a turn or mirror of an earlier one takes that one's value instead of
// being searched again. Candidate values are exact (full window), so the moves
// and coin flips stay the same; the empty tic-tac-toe board has 3 classes of 9.
#include "foundation/quov/quov_brain.h"

#include "engine/log/log.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>

template <class Board>
concept QuovSearchBoard = std::derived_from<Board, QuovBoardData> &&
    std::copy_constructible<Board> && requires(const Board& board, int turn) {
    {board.ForEachNextStep(turn, [](const Board&) { return false; })};
};

template <class Board>
concept QuovPackableBoard = requires(const Board& board, int side) {
    typename Board::Packed;
    { board.Pack(side, side) } -> std::same_as<std::optional<typename Board::Packed>>;
};

template <class Board>
concept QuovSymmetricBoard = QuovPackableBoard<Board> && requires(const typename Board::Packed& p) {
    { p.Canonical() } -> std::same_as<typename Board::Packed>;
    { p == p } -> std::convertible_to<bool>;
};

namespace quov_detail {
template <class Board> struct SymmetryKeyOf {
    struct type {};
};
template <QuovSymmetricBoard Board> struct SymmetryKeyOf<Board> {
    using type = typename Board::Packed;
};
} // namespace quov_detail

template <QuovSearchBoard Board, class Game> class QuovBrainOf : public QuovBrain {
public:
    using QuovBrain::AlphaBeta;
    using QuovBrain::MinMax;

    template <class Position> float EvaluateBoard(const Position&) const { return 0.0f; }

    float Evaluate(const QuovBoardData& board) const final {
        if (typeid(board) == typeid(Board))
            return game().EvaluateBoard(static_cast<const Board&>(board));
        return 0.0f;
    }

    // currentChessData when it holds exactly a Board, else null.
    Board* CurrentBoard() const {
        QuovBoardData* data = currentChessData.get();
        return data && typeid(*data) == typeid(Board) ? static_cast<Board*>(data) : nullptr;
    }

    // The chosen successor as a value, or none when `player` has no move.
    std::optional<Board> FindNextBoard() {
        const Board* root = CurrentBoard();
        if (!root) {
            engine::Log::Warning("QuovBrain: the board is not the type this brain searches");
            auto generic = QuovBrain::FindNextMove(0);
            if (generic && typeid(*generic) == typeid(Board))
                return static_cast<const Board&>(*generic);
            return std::nullopt;
        }
        const int plies = SearchDepth();
        std::optional<Board> best;
        float bestValue = 0.0f;
        SymmetricValues seen;
        root->ForEachNextStep(player, [&](const Board& candidate) {
            candidate.PrintData();
            const float value = CandidateValue(candidate, plies, seen);
            if (ReplacesBest(best.has_value(), value, bestValue)) {
                best.emplace(candidate);
                bestValue = value;
            }
            return false;
        });
        if (best)
            best->PrintData();
        return best;
    }

    std::unique_ptr<QuovBoardData> FindNextMove(int /*turn*/) override {
        if (!CurrentBoard())
            return QuovBrain::FindNextMove(0);
        auto best = FindNextBoard();
        if (!best)
            return nullptr;
        return std::make_unique<Board>(std::move(*best));
    }

    // QuovBrain::AlphaBeta on a Board.
    float AlphaBeta(const Board& board, int plies, float alpha, float beta, bool isMax) const {
        if constexpr (UsesPacked()) {
            if (auto packed = board.Pack(player, opponent)) {
                // Packed sides are 1 and -1: fixing them at compile time folds the
                // side tests of the search itself.
                using P = typename Board::Packed;
                if (player == -1)
                    return isMax ? Search<true, P, -1>(*packed, plies, alpha, beta, -1, 1)
                                 : Search<false, P, -1>(*packed, plies, alpha, beta, -1, 1);
                return isMax ? Search<true, P, 1>(*packed, plies, alpha, beta, 1, -1)
                             : Search<false, P, 1>(*packed, plies, alpha, beta, 1, -1);
            }
        }
        return isMax ? Search<true, Board>(board, plies, alpha, beta, player, opponent)
                     : Search<false, Board>(board, plies, alpha, beta, player, opponent);
    }

    float MinMax(const Board& board, int plies, bool isMax) const {
        return AlphaBeta(board, plies, -kFullWindow, kFullWindow, isMax);
    }

protected:
    QuovBrainOf() = default;

private:
    const Game& game() const { return static_cast<const Game&>(*this); }

    static constexpr bool ReusesSymmetricValues() {
        if constexpr (QuovSymmetricBoard<Board>) {
            if constexpr (requires { Game::kSymmetricEvaluation; })
                return UsesPacked() && Game::kSymmetricEvaluation;
        }
        return false;
    }

    // Values of the candidates searched so far, by symmetry class. A root has at
    // most a handful of classes; past kSeen they are searched as usual.
    using SymmetryKey = typename quov_detail::SymmetryKeyOf<Board>::type;
    struct SymmetricValues {
        static constexpr std::size_t kSeen = 16;
        std::array<SymmetryKey, kSeen> keys{};
        std::array<float, kSeen> values{};
        std::size_t count = 0;
    };

    // AlphaBeta(candidate, plies, full window, false), or the same value taken
    // from a candidate it is a turn or mirror of.
    float CandidateValue(const Board& candidate, int plies, SymmetricValues& seen) const {
        if constexpr (ReusesSymmetricValues()) {
            if (auto packed = candidate.Pack(player, opponent)) {
                const SymmetryKey key = packed->Canonical();
                for (std::size_t i = 0; i < seen.count; ++i)
                    if (seen.keys[i] == key)
                        return seen.values[i];
                const float value = AlphaBeta(candidate, plies, -kFullWindow, kFullWindow, false);
                if (seen.count < SymmetricValues::kSeen) {
                    seen.keys[seen.count] = key;
                    seen.values[seen.count++] = value;
                }
                return value;
            }
        }
        (void)seen;
        return AlphaBeta(candidate, plies, -kFullWindow, kFullWindow, false);
    }

    // Asked inside function bodies, where Game is complete.
    static constexpr bool UsesPacked() {
        if constexpr (QuovPackableBoard<Board>) {
            return requires(const Game& g, const typename Board::Packed& p) {
                { g.EvaluateBoard(p) } -> std::convertible_to<float>;
            };
        } else {
            return false;
        }
    }

    // A board goes by reference with its functions called by qualified name (no
    // virtual dispatch); a packed position goes by value, in registers.
    template <class Position>
    using Arg = std::conditional_t<std::is_same_v<Position, Board>, const Board&, Position>;

    template <class Position> static bool Wins(Arg<Position> at, int side) {
        if constexpr (std::is_same_v<Position, Board>)
            return at.Board::IsWin(side);
        else
            return at.IsWin(side);
    }
    template <class Position> static bool CanMove(Arg<Position> at) {
        if constexpr (std::is_same_v<Position, Board>)
            return at.Board::isCanMove();
        else
            return at.isCanMove();
    }

    // The sides travel as arguments so the recursion keeps them in registers, and
    // each kind of node gets its own code so its branches predict on their own.
    template <bool IsMax, class Position, int Me = 0>
    float Search(Arg<Position> at, int plies, float alpha, float beta, int meArg,
                 int otherArg) const {
        const int me = Me != 0 ? Me : meArg;
        const int other = Me != 0 ? -Me : otherArg;
        // The evaluation is only read at the nodes that return it; a pure
        // evaluation gives the same values as scoring every node first.
        if (Wins<Position>(at, me))
            return game().EvaluateBoard(at) + static_cast<float>(plies);
        if (Wins<Position>(at, other))
            return game().EvaluateBoard(at) - static_cast<float>(plies);
        if (!CanMove<Position>(at))
            return 0.0f;
        if (plies == 0)
            return game().EvaluateBoard(at);
        if constexpr (IsMax) {
            float value = alpha;
            at.ForEachNextStep(me, [&](Arg<Position> child) {
                value = std::max(
                    value, Search<false, Position, Me>(child, plies - 1, value, beta, me, other));
                return value > beta;
            });
            return value;
        } else {
            float value = beta;
            at.ForEachNextStep(other, [&](Arg<Position> child) {
                value = std::min(
                    value, Search<true, Position, Me>(child, plies - 1, alpha, value, me, other));
                return value < alpha;
            });
            return value;
        }
    }
};
