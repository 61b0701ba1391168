/*
 * Checks a game-tree search and its tic-tac-toe board by running the same positions through
 * several search paths and requiring the same moves, values and random draws. Small bots share one
 * line-counting evaluation but differ in what they let the search do: work on packed positions,
 * reuse symmetric candidates, stay on typed boards, or go through the virtual interface. The
 * board, its packed form and its canonical form are checked first, then the searches against fixed
 * positions, recorded choices and each other. Ties are settled by the engine's global random
 * generator, so tests that compare tied moves seed it again right before each search.
 */
#include "foundation/quov/quov_brain.h"
#include "foundation/quov/quov_brain_of.h"
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "support/recorded_search_choices.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Rows are x: 'o' is the brain's side (-1), 'x' the player's (1), '2' a third value.
QuovTicTacToeChessData Board(const char* x0, const char* x1, const char* x2) {
    // Empty cells are written '.', but any character not listed above also becomes 0. Each string
    // needs at least three characters, because `rows[x][y]` is read without a length check.
    QuovTicTacToeChessData board;
    const char* rows[3] = {x0, x1, x2};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            board.Matrix[x][y] = rows[x][y] == 'o'   ? -1
                                 : rows[x][y] == 'x' ? 1
                                 : rows[x][y] == '2' ? 2
                                                     : 0;
    return board;
}

// The tic-tac-toe bot's evaluation: +10 per line of the brain, -100 per line of the player.
template <class Position> float LineScore(const Position& board, int player, int opponent) {
    // Both terms can apply at once: one line each gives 10 - 100 = -90. Two lines of the brain
    // give 20.
    return 10.0f * static_cast<float>(board.CountLines(player)) -
           100.0f * static_cast<float>(board.CountLines(opponent));
}

// Searches the packed form below the candidates.
class PackedBot : public QuovBrainOf<QuovTicTacToeChessData, PackedBot> {
public:
    // A template, so it can be called with a board or with its packed form; both offer the
    // `CountLines` that LineScore needs.
    template <class Position> float EvaluateBoard(const Position& board) const {
        return LineScore(board, player, opponent);
    }
};

// PackedBot that also reuses the values of symmetric candidates, as the game's bot.
class SymmetricBot : public QuovBrainOf<QuovTicTacToeChessData, SymmetricBot> {
public:
    // Valid only for an evaluation that gives turned and mirrored boards the same score. LineScore
    // does, since a symmetry moves lines onto lines and leaves their number unchanged.
    static constexpr bool kSymmetricEvaluation = true;
    template <class Position> float EvaluateBoard(const Position& board) const {
        return LineScore(board, player, opponent);
    }
};

// An evaluation on the board type only: the typed search stays on boards.
class BoardBot : public QuovBrainOf<QuovTicTacToeChessData, BoardBot> {
public:
    // Takes the board type itself, so it cannot be called with a packed position.
    float EvaluateBoard(const QuovTicTacToeChessData& board) const {
        return LineScore(board, player, opponent);
    }
};

// The same evaluation through the interface, every node allocated.
class InterfaceBot : public QuovBrain {
public:
    // The cast is unchecked: this bot must be given QuovTicTacToeChessData boards only, which is
    // why PlainBoard has a bot of its own.
    float Evaluate(const QuovBoardData& board) const override {
        return LineScore(static_cast<const QuovTicTacToeChessData&>(board), player, opponent);
    }
};

// Every board worth 5, to see where the evaluation is and is not used.
class FiveBot : public QuovBrainOf<QuovTicTacToeChessData, FiveBot> {
public:
    template <class Position> float EvaluateBoard(const Position&) const { return 5.0f; }
};

// A board that offers only the interface's NextSteps, so the search goes through
// the default NextStepsInto.
class PlainBoard : public QuovBoardData {
public:
    explicit PlainBoard(const QuovTicTacToeChessData& b) : board(b) {}
    // Wraps each child of the inner board in the same order. The order matters, because ties are
    // settled candidate by candidate.
    std::vector<std::unique_ptr<QuovBoardData>> NextSteps(int turn) const override {
        std::vector<std::unique_ptr<QuovBoardData>> steps;
        for (const auto& child : board.NextSteps(turn))
            steps.push_back(
                std::make_unique<PlainBoard>(static_cast<const QuovTicTacToeChessData&>(*child)));
        return steps;
    }
    bool IsWin(int turn) const override { return board.IsWin(turn); }
    void PrintData() const override {}
    bool isCanMove() const override { return board.isCanMove(); }
    QuovTicTacToeChessData board;
};

class PlainBot : public QuovBrain {
public:
    // Unwraps the board first; the cast requires that each node be a PlainBoard, which the
    // override of `NextSteps` ensures for the children.
    float Evaluate(const QuovBoardData& data) const override {
        return LineScore(static_cast<const PlainBoard&>(data).board, player, opponent);
    }
};

// The brain gets its own heap copy of the board, so several brains made from one position do not
// share state. It is move-only in effect, as it holds the board in a unique_ptr.
template <class Brain> Brain Make(const QuovTicTacToeChessData& board, int depth) {
    Brain brain;
    brain.depth = depth;
    brain.currentChessData = std::make_unique<QuovTicTacToeChessData>(board);
    return brain;
}

// Returns the cell last played as (x, y). The pointer must not be null and must hold a
// QuovTicTacToeChessData, as neither is checked here.
glm::vec2 MoveOf(const std::unique_ptr<QuovBoardData>& board) {
    return static_cast<const QuovTicTacToeChessData&>(*board).justMove;
}

// The values FindNextMove compares, candidate by candidate.
template <class Brain> std::vector<float> CandidateValues(const Brain& brain) {
    // Each child is searched at the full `depth` with `isMax` false, since the other side moves
    // next. The cast to the concrete board lets a typed brain pick its own overload, while an
    // interface brain still takes the base reference.
    std::vector<float> values;
    for (const auto& child : brain.currentChessData->NextSteps(brain.player))
        values.push_back(brain.AlphaBeta(static_cast<const QuovTicTacToeChessData&>(*child),
                                         brain.depth, -QuovBrain::kFullWindow,
                                         QuovBrain::kFullWindow, false));
    return values;
}

TEST(QuovTicTacToeChessData, NextStepsListsEmptyCellsXMajorWithoutTouchingTheBoard) {
    const QuovTicTacToeChessData board = Board("x.o", ".x.", "o..");
    const auto steps = board.NextSteps(-1);
    // All y of one x come before the next x. The five empty cells of this board are listed in that
    // order.
    const std::vector<glm::vec2> expected = {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 2}};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& child = static_cast<const QuovTicTacToeChessData&>(*steps[i]);
        EXPECT_EQ(child.justMove, expected[i]);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                // Just one cell may differ from the parent, and it must hold the -1 passed as the
                // turn.
                const bool moved = glm::vec2(x, y) == expected[i];
                EXPECT_EQ(child.Matrix[x][y], moved ? -1 : board.Matrix[x][y]);
            }
    }
    EXPECT_EQ(board.Matrix[0][1], 0);
    // A full board has no children, and `isCanMove` must agree with the empty list.
    EXPECT_TRUE(Board("xox", "oxo", "oxo").NextSteps(1).empty());
    EXPECT_FALSE(Board("xox", "oxo", "oxo").isCanMove());
    EXPECT_TRUE(board.isCanMove());
}

TEST(QuovTicTacToeChessData, IsWinOnEveryLineAndNothingElse) {
    struct Case {
        const char* x0;
        const char* x1;
        const char* x2;
        bool wins;
    };
    // The eight lines of the board come first, then three near misses: three marks that form no
    // line, a full board without one and an empty board.
    const Case cases[] = {
        {"xxx", "...", "...", true},  {"...", "xxx", "...", true},  {"...", "...", "xxx", true},
        {"x..", "x..", "x..", true},  {".x.", ".x.", ".x.", true},  {"..x", "..x", "..x", true},
        {"x..", ".x.", "..x", true},  {"..x", ".x.", "x..", true},  {"xx.", "..x", "x..", false},
        {"xxo", "oox", "xxo", false}, {"...", "...", "...", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x0) + "/" + c.x1 + "/" + c.x2);
        const auto board = Board(c.x0, c.x1, c.x2);
        EXPECT_EQ(board.IsWin(1), c.wins);
        // Holds for the full row of cases because no 'o' line occurs in them, and the value 2 is
        // on none of the boards.
        EXPECT_FALSE(board.IsWin(-1));
        EXPECT_FALSE(board.IsWin(2));
    }
}

TEST(QuovTicTacToeChessData, PackedFormAnswersLikeTheBoard) {
    engine::Random::Engine().Seed(11);
    for (int trial = 0; trial < 200; ++trial) {
        QuovTicTacToeChessData board;
        // Cells are drawn independently, so most boards could not arise in play. That is wanted
        // here, as counts and wins must agree for positions with several lines too. The upper
        // bound is excluded, giving -1, 0 or 1.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                board.Matrix[x][y] = engine::Random::Range(-1, 2);
        SCOPED_TRACE(trial);
        const auto packed = board.Pack(-1, 1);
        ASSERT_TRUE(packed);
        // 0 asks about lines of empty cells, and 2 is a value that no cell holds; the packed form
        // has to answer both as the board does.
        for (int value : {-1, 0, 1, 2}) {
            EXPECT_EQ(packed->CountLines(value), board.CountLines(value));
            EXPECT_EQ(packed->IsWin(value), board.IsWin(value));
        }
        EXPECT_EQ(packed->isCanMove(), board.isCanMove());
        std::vector<std::uint32_t> fromPacked, fromBoard;
        packed->ForEachNextStep(1, [&](QuovTicTacToeChessData::Packed child) {
            // The mask of 1 shows which cell the child filled. Comparing the two lists in order
            // therefore checks the order of moves as well as their set.
            fromPacked.push_back(child.CellMask(1));
            // Returning false asks for the next child, so every move is visited.
            return false;
        });
        board.ForEachNextStep(1, [&](const QuovTicTacToeChessData& child) {
            fromBoard.push_back(child.CellMask(1));
            return false;
        });
        EXPECT_EQ(fromPacked, fromBoard);
    }
    // Packing needs cells of -1, 0 and 1 only and the sides 1 and -1 in distinct roles. A third
    // value on the board, two equal sides or a side of 2 each give an empty result.
    EXPECT_FALSE(Board("2..", "...", "...").Pack(-1, 1));
    EXPECT_FALSE(Board("...", "...", "...").Pack(1, 1));
    EXPECT_FALSE(Board("...", "...", "...").Pack(2, -1));
}

// Turns and mirrors written out on the matrix, apart from the board's own tables.
QuovTicTacToeChessData Image(const QuovTicTacToeChessData& board, int symmetry) {
    QuovTicTacToeChessData out;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Entry 0 changes nothing, 1 to 3 are turns and 4 to 7 mirrors. Under entry 1, for
            // example, the cell (0, 1) goes to (1, 2).
            const int images[8][2] = {{x, y},     {y, 2 - x},     {2 - x, 2 - y}, {2 - y, x},
                                      {2 - x, y}, {2 - y, 2 - x}, {x, 2 - y},     {y, x}};
            out.Matrix[images[symmetry][0]][images[symmetry][1]] = board.Matrix[x][y];
        }
    return out;
}

TEST(QuovTicTacToeChessData, CanonicalFormNamesEachSymmetryClassOnce) {
    // Positions after n moves counted up to turns and mirrors: 1, 3, 12, 38, 108.
    const std::size_t classes[] = {1, 3, 12, 38, 108};
    // Starts as one empty board. The layers keep repeats reached by another order of moves, so
    // they grow to 1, 9, 72, 504 and 3024 boards, and the set alone removes duplicates.
    std::vector<QuovTicTacToeChessData> layer(1);
    int turn = 1;
    for (std::size_t moves = 0; moves < std::size(classes); ++moves) {
        SCOPED_TRACE(moves);
        std::set<std::uint32_t> canonical;
        std::vector<QuovTicTacToeChessData> next;
        for (const auto& board : layer) {
            const auto packed = board.Pack(-1, 1);
            ASSERT_TRUE(packed);
            // Collecting the canonical cells counts classes: too large a count means that one
            // class got two names, too small a count that two classes share one.
            canonical.insert(packed->Canonical().cells);
            // All eight images must lead to the same canonical form, including the unchanged one
            // at 0.
            for (int g = 0; g < 8; ++g)
                ASSERT_EQ(Image(board, g).Pack(-1, 1)->Canonical(), packed->Canonical());
            board.ForEachNextStep(turn, [&](const QuovTicTacToeChessData& child) {
                next.push_back(child);
                return false;
            });
        }
        EXPECT_EQ(canonical.size(), classes[moves]);
        layer = std::move(next);
        // The sides alternate, starting with 1. After four moves each has two marks, so no line
        // can end a game within the counted layers.
        turn = -turn;
    }
}

TEST(QuovBrain, StartsWithDefaultsAndAnEmptyTicTacToeBoard) {
    QuovBrain brain;
    EXPECT_EQ(brain.player, -1);
    EXPECT_EQ(brain.opponent, 1);
    EXPECT_EQ(brain.depth, 0);
    const auto* board = dynamic_cast<const QuovTicTacToeChessData*>(brain.currentChessData.get());
    ASSERT_NE(board, nullptr);
    // Nine set bits, one for each cell holding 0, so the whole board is empty.
    EXPECT_EQ(board->CellMask(0), 0x1FFu);
}

// Positions with the move the bot must take and, where it is fixed by the rules of
// the search alone, that move's value (Evaluate plus or minus the remaining depth).
struct Position {
    // `depth` is part of the case because a win is worth more the more depth remains: the same
    // winning move is worth 15 at depth 5 and 19 at depth 9.
    const char* name;
    const char* x0;
    const char* x1;
    const char* x2;
    int depth;
    glm::vec2 move;
    std::optional<float> value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Position. Without it, a failing case would be printed as raw bytes.
void PrintTo(const Position& p, std::ostream* out) {
    *out << p.name;
}

class BrainPositions : public ::testing::TestWithParam<Position> {};

TEST_P(BrainPositions, EverySearchPathChoosesTheMoveWithItsValue) {
    const Position& p = GetParam();
    const auto board = Board(p.x0, p.x1, p.x2);
    auto packed = Make<PackedBot>(board, p.depth);
    auto typed = Make<BoardBot>(board, p.depth);
    auto generic = Make<InterfaceBot>(board, p.depth);

    // Seeded again before each search, so that if candidates tie, all three paths see the same
    // flips.
    engine::Random::Engine().Seed(3);
    auto fromPacked = packed.FindNextMove(0);
    engine::Random::Engine().Seed(3);
    auto fromTyped = typed.FindNextMove(0);
    engine::Random::Engine().Seed(3);
    auto fromGeneric = generic.FindNextMove(0);
    ASSERT_TRUE(fromPacked && fromTyped && fromGeneric);
    EXPECT_EQ(MoveOf(fromPacked), p.move);
    EXPECT_EQ(MoveOf(fromTyped), p.move);
    EXPECT_EQ(MoveOf(fromGeneric), p.move);
    if (p.value) {
        // Recomputes the value of the chosen child as FindNextMove sees it: full depth, widest
        // window and the other side to move.
        const float value = generic.AlphaBeta(*fromGeneric, p.depth, -QuovBrain::kFullWindow,
                                              QuovBrain::kFullWindow, false);
        EXPECT_EQ(value, *p.value);
    }
}

// The values follow from the evaluation plus the depth. One line at depth 5 gives 10 + 5 = 15, and
// two lines at depth 3 give 20 + 3 = 23. Blocking moves carry no value, because theirs depends on
// the play further down and not on the rules alone.
INSTANTIATE_TEST_SUITE_P(
    TicTacToe, BrainPositions,
    ::testing::Values(Position{"WinNowAtDepth5", "oo.", "xx.", "...", 5, {0, 2}, 15.0f},
                      Position{"WinNowAtDepth9", "oo.", "xx.", "...", 9, {0, 2}, 19.0f},
                      Position{"WinNowAtDepth0", "oo.", "xx.", "...", 0, {0, 2}, 10.0f},
                      // (0, 0) completes two lines, (2, 2) none.
                      Position{"DoubleLineBeatsSingle", ".oo", "oxx", "ox.", 3, {0, 0}, 23.0f},
                      Position{"BlockRowAtDepth5", "xx.", "o..", "...", 5, {0, 2}, std::nullopt},
                      Position{"BlockRowAtDepth7", "xx.", "o..", "...", 7, {0, 2}, std::nullopt},
                      Position{"BlockRowAtDepth9", "xx.", "o..", "...", 9, {0, 2}, std::nullopt},
                      Position{"BlockDiagonal", "x.o", ".x.", "...", 7, {2, 2}, std::nullopt},
                      Position{"WinBeforeBlocking", "xx.", "oo.", "x..", 5, {1, 2}, 15.0f},
                      // One cell left, no line: the full board is a draw whatever the evaluation.
                      Position{"LastCellDraws", "xox", "oxo", "ox.", 4, {2, 2}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// One brain per path searches every row in turn, so boards kept from an earlier
// search (a longer list of moves, another position) must not leak into a later one.
TEST(QuovBrain, EveryPathRepeatsTheRecordedChoicesAndCoinFlips) {
    // Declared outside the loops on purpose of reuse: each brain keeps its internal boards across
    // rows, depths and sides.
    SymmetricBot symmetric;
    PackedBot packed;
    BoardBot typed;
    InterfaceBot generic;
    PlainBot plain;
    for (const auto& row : recorded_search::kRows) {
        QuovTicTacToeChessData board;
        // The nine characters are read x by x: index 5, for example, is x = 1, y = 2.
        for (int i = 0; i < 9; ++i)
            board.Matrix[i / 3][i % 3] = row.cells[i] == 'x' ? 1 : (row.cells[i] == 'o' ? -1 : 0);
        for (std::size_t d = 0; d < recorded_search::kDepths.size(); ++d) {
            const char* result = row.results[d];
            for (std::size_t s = 0; s < recorded_search::kSeeds.size(); ++s) {
                const std::uint64_t seed = recorded_search::kSeeds[s];
                SCOPED_TRACE(std::string(row.cells) + " side " + std::to_string(row.side) +
                             " depth " + std::to_string(recorded_search::kDepths[d]) + " seed " +
                             std::to_string(seed));
                const int expectedCell = recorded_search::RecordedCell(result, s);
                const int expectedFlips = recorded_search::RecordedFlips(result);
                // Sets depth and sides, seeds the generator last and only then searches, so the
                // flips counted afterwards belong to this search alone.
                auto search = [&](QuovBrain& brain, auto&& choose, const char* path) {
                    SCOPED_TRACE(path);
                    brain.depth = recorded_search::kDepths[d];
                    brain.player = row.side;
                    brain.opponent = -row.side;
                    engine::Random::Engine().Seed(seed);
                    const glm::vec2 move = choose();
                    // Turns the move back into the index used by the recorded rows, so (1, 2)
                    // becomes 1 * 3 + 2 = 5.
                    EXPECT_EQ(static_cast<int>(move.x) * 3 + static_cast<int>(move.y),
                              expectedCell);
                    // The number of draws is compared too. A path could reach the right cell yet
                    // flip for a different set of ties, which would shift every later random
                    // result in a game.
                    EXPECT_EQ(recorded_search::FlipsTaken(seed), expectedFlips);
                };
                auto typedMove = [&](auto& brain) {
                    return [&] {
                        // Each run gets a new copy of the row's board, so a search cannot start
                        // from something an earlier one left behind.
                        brain.currentChessData = std::make_unique<QuovTicTacToeChessData>(board);
                        return brain.FindNextBoard()->justMove;
                    };
                };
                search(symmetric, typedMove(symmetric), "symmetric");
                search(packed, typedMove(packed), "packed");
                search(typed, typedMove(typed), "typed");
                // The slow paths once per row and depth (the flips do not depend on
                // the seed), the default refill on the shallower trees.
                if (s != 0)
                    continue;
                search(
                    generic,
                    [&] {
                        generic.currentChessData = std::make_unique<QuovTicTacToeChessData>(board);
                        return MoveOf(generic.FindNextMove(0));
                    },
                    "interface");
                if (recorded_search::kDepths[d] > 5)
                    continue;
                search(
                    plain,
                    [&] {
                        // Wrapped in PlainBoard, so this search has to fill its buffers from
                        // `NextSteps`. The result is again a PlainBoard, hence the cast before the
                        // inner board's move is read.
                        plain.currentChessData = std::make_unique<PlainBoard>(board);
                        return static_cast<const PlainBoard&>(*plain.FindNextMove(0))
                            .board.justMove;
                    },
                    "default refill");
            }
        }
    }
}

TEST(QuovBrain, ValuesOfTerminalPositionsFollowTheRules) {
    PackedBot bot;
    FiveBot five;
    // The widest window, so no value is cut off and the results are exact.
    const float full = QuovBrain::kFullWindow;
    // The brain's line wins first, even when both sides have one: -90 + depth.
    EXPECT_EQ(bot.AlphaBeta(Board("ooo", "xxx", "..."), 3, -full, full, false), -87.0f);
    // The player's line: Evaluate - depth.
    EXPECT_EQ(bot.AlphaBeta(Board("xxx", "oo.", "o.."), 4, -full, full, true), -104.0f);
    // A full board without a line is 0 whatever Evaluate says.
    EXPECT_EQ(five.AlphaBeta(Board("xox", "oxo", "oxo"), 3, -full, full, true), 0.0f);
    // Depth 0 with moves left: just the evaluation.
    EXPECT_EQ(five.AlphaBeta(Board("x..", "...", "..."), 0, -full, full, false), 5.0f);
    // At depth 0 the search without a window returns the evaluation as well, so the two forms
    // agree there.
    EXPECT_EQ(five.MinMax(Board("x..", "...", "..."), 0, true), 5.0f);
}

TEST(QuovBrain, NoMoveGivesNone) {
    // Full and without a line, so there is no candidate to choose from on any path.
    const auto full = Board("xox", "oxo", "oxo");
    auto packed = Make<PackedBot>(full, 9);
    auto generic = Make<InterfaceBot>(full, 9);
    EXPECT_EQ(packed.FindNextMove(0), nullptr);
    EXPECT_FALSE(packed.FindNextBoard());
    EXPECT_EQ(generic.FindNextMove(0), nullptr);
    QuovBrain empty;
    // A missing board is a different case from a full one: the result is also null, but a warning
    // says why.
    empty.currentChessData.reset();
    engine::LogCapture log;
    EXPECT_EQ(empty.FindNextMove(0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no board"));
}

// The opening: every cell is worth 0, so each later candidate replaces the held
// one on a coin flip of the engine's random.
TEST(QuovBrain, TiesAreSettledByTheEngineCoinFlipInCandidateOrder) {
    for (std::uint64_t seed : {1u, 2u, 5u, 12345u}) {
        SCOPED_TRACE(seed);
        engine::Random::Engine().Seed(seed);
        // Repeats the choice by hand: candidate 0 is held at first, and each of the eight others
        // takes its place when its flip is 1.
        int held = 0;
        for (int candidate = 1; candidate < 9; ++candidate)
            if (engine::Random::Range(0, 2) == 1)
                held = candidate;
        // Candidates on the empty board are numbered x by x, so 7 stands for (2, 1).
        const glm::vec2 expected(held / 3, held % 3);

        // The base brain takes part too: at depth 9 the whole game is searched, and perfect play
        // from the opening is a draw.
        auto base = Make<QuovBrain>(QuovTicTacToeChessData(), 9);
        auto bot = Make<PackedBot>(QuovTicTacToeChessData(), 9);
        engine::Random::Engine().Seed(seed);
        EXPECT_EQ(MoveOf(base.FindNextMove(0)), expected);
        engine::Random::Engine().Seed(seed);
        EXPECT_EQ(bot.FindNextBoard()->justMove, expected);
        // Nothing else was drawn: the next draw is the tenth of the sequence.
        engine::Rng replay(seed);
        for (int i = 0; i < 8; ++i)
            replay.Range(0, 2);
        EXPECT_EQ(engine::Random::Engine().Next(), replay.Next());
    }
}

TEST(QuovBrain, TypedSearchesMatchTheInterfaceSearchOnPlayedPositions) {
    // A generator of its own, so seeding the engine's global one below does not change which
    // positions are built.
    engine::Rng positions(2024);
    const float full = QuovBrain::kFullWindow;
    int compared = 0;
    for (int game = 0; game < 30; ++game) {
        QuovTicTacToeChessData board;
        int turn = positions.Range(0, 2) == 0 ? 1 : -1;
        // At most 7 moves are played, so at least two cells are empty whenever a step is picked
        // and the list is never empty.
        const int moves = positions.Range(0, 8);
        for (int m = 0; m < moves; ++m) {
            auto steps = board.NextSteps(turn);
            // Copies the chosen child by value, because `steps` and the boards it owns go away at
            // the end of the iteration.
            board = static_cast<const QuovTicTacToeChessData&>(
                *steps[static_cast<std::size_t>(positions.Index(static_cast<int>(steps.size())))]);
            turn = -turn;
            if (board.IsWin(1) || board.IsWin(-1))
                break;
        }
        // Finished games are left out: the search is compared only where there is still a move to
        // make.
        if (board.IsWin(1) || board.IsWin(-1) || !board.isCanMove())
            continue;
        // The brain plays -1 in the games; the other way round is searched too.
        const int side = game % 2 == 0 ? -1 : 1;
        for (int depth : {0, 1, 2, 4, 6}) {
            SCOPED_TRACE("game " + std::to_string(game) + " depth " + std::to_string(depth));
            auto packed = Make<PackedBot>(board, depth);
            auto typed = Make<BoardBot>(board, depth);
            auto generic = Make<InterfaceBot>(board, depth);
            // Set before any values are taken, since CandidateValues makes the children with
            // `player` and the evaluation reads both sides.
            packed.player = typed.player = generic.player = side;
            packed.opponent = typed.opponent = generic.opponent = -side;
            // Comparing the whole list in order is stricter than comparing the chosen move, which
            // could agree by chance when several candidates are close.
            const auto expected = CandidateValues(generic);
            EXPECT_EQ(CandidateValues(packed), expected);
            EXPECT_EQ(CandidateValues(typed), expected);
            for (bool isMax : {true, false}) {
                // The static type picks the overload: `board` as it is goes to the typed search,
                // and the cast to the base sends the other to the interface search.
                EXPECT_EQ(packed.AlphaBeta(board, depth, -full, full, isMax),
                          generic.AlphaBeta(static_cast<const QuovBoardData&>(board), depth, -full,
                                            full, isMax));
            }
            engine::Random::Engine().Seed(static_cast<std::uint64_t>(game));
            const auto genericMove = MoveOf(generic.FindNextMove(0));
            engine::Random::Engine().Seed(static_cast<std::uint64_t>(game));
            EXPECT_EQ(packed.FindNextBoard()->justMove, genericMove);
            engine::Random::Engine().Seed(static_cast<std::uint64_t>(game));
            EXPECT_EQ(MoveOf(typed.FindNextMove(0)), genericMove);
            ++compared;
        }
    }
    // Each position adds five comparisons, one per depth, so passing 60 takes at least 13
    // unfinished positions. This keeps the test from succeeding with nearly all games skipped.
    EXPECT_GT(compared, 60);
}

// Side values that do not pack (a third value on the board, or sides other than
// 1 and -1) keep the typed search on boards, with the same results.
TEST(QuovBrain, UnpackableSidesStillSearchExactly) {
    // The brain plays 2 here and has two marks in the first row, so (0, 2) wins at once.
    const auto board = Board("22.", "1..", "...");
    auto packed = Make<PackedBot>(board, 6);
    auto generic = Make<InterfaceBot>(board, 6);
    packed.player = generic.player = 2;
    packed.opponent = generic.opponent = 1;
    EXPECT_EQ(CandidateValues(packed), CandidateValues(generic));
    engine::Random::Engine().Seed(8);
    const auto move = packed.FindNextBoard();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->justMove, glm::vec2(0, 2));
    // The move must write the brain's own side value, 2, and not a fixed -1.
    EXPECT_EQ(move->Matrix[0][2], 2);
}

// A board of another type than the brain's falls back to the interface search.
TEST(QuovBrain, ForeignBoardTypeFallsBackToTheInterfaceSearch) {
    // Adds nothing to its base, so only the exact dynamic type differs. That is enough for
    // `CurrentBoard` to return null, although a cast to the base would succeed.
    class MarkedBoard : public QuovTicTacToeChessData {};
    PackedBot bot;
    bot.depth = 3;
    auto marked = std::make_unique<MarkedBoard>();
    marked->Matrix[0][0] = -1;
    marked->Matrix[0][1] = -1;
    marked->Matrix[1][0] = 1;
    marked->Matrix[1][1] = 1;
    // Hands the board to the brain; `marked` is empty from here on.
    bot.currentChessData = std::move(marked);
    EXPECT_EQ(bot.CurrentBoard(), nullptr);
    engine::LogCapture log;
    const auto move = bot.FindNextBoard();
    ASSERT_TRUE(move);
    // The fallback still finds the winning cell: two -1 marks at (0, 0) and (0, 1) leave (0, 2) to
    // complete the line.
    EXPECT_EQ(move->justMove, glm::vec2(0, 2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not the type"));
}

TEST(QuovBrain, NegativeDepthSearchesAsZero) {
    auto bot = Make<PackedBot>(Board("oo.", "xx.", "..."), -3);
    engine::LogCapture log;
    engine::Random::Engine().Seed(1);
    // The winning move is found even so, because the candidates themselves are evaluated at depth
    // 0.
    const auto move = bot.FindNextBoard();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->justMove, glm::vec2(0, 2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "negative depth"));
}

} // namespace
