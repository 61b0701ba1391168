// The bot: its evaluation, its moves through TicTacToeCom at the three depths,
// the coin flip that spreads its opening, and its fallbacks.
#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_com.h"
#include "games/board/tic-tac-toe/tic_tac_toe_controller.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "support/recorded_search_choices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Rows of the picture are y = 2 at the top down to y = 0; columns are x. 'X' is
// player 1 (1), 'O' the bot (-1).
QuovTicTacToeChessData BoardOf(const std::array<const char*, 3>& rows) {
    QuovTicTacToeChessData b;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // The first string is the top row, y = 2, hence 2 - y. In {"...", "O.X", "OX."} the X
            // of the middle string lands in Matrix[2][1].
            const char c = rows[static_cast<size_t>(2 - y)][x];
            b.Matrix[x][y] = c == 'X' ? 1 : (c == 'O' ? -1 : 0);
        }
    return b;
}

class Bot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The brain and the component that picks the move sit on one object; the tests set the
        // board on the brain and ask the other for a cell.
        engine::Object* o = world.CreateObject("Bot");
        brain = o->AddComponent<QuovTicTacToeBrain>();
        com = o->AddComponent<TicTacToeCom>();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::World world;
    QuovTicTacToeBrain* brain = nullptr;
    TicTacToeCom* com = nullptr;
};

// Each full line of O adds 10, and a line of X gives -100. In the fourth board O holds the top row
// and the diagonal (0, 0), (1, 1), (2, 2), so 2 * 10 = 20.
TEST_F(Bot, EvaluationCountsFullLines) {
    struct Case {
        std::array<const char*, 3> rows;
        float score;
    };
    const std::vector<Case> cases{
        {{"...", "...", "..."}, 0.0f},
        {{"OOO", "XX.", "X.."}, 10.0f},
        {{"XXX", "OO.", "O.."}, -100.0f},
        {{"OOO", "XO.", "OXX"}, 20.0f},   // a row and the main diagonal
        {{"XOO", "XO.", "XX."}, -100.0f}, // column of X; O has no line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rows[0]) + "/" + c.rows[1] + "/" + c.rows[2]);
        EXPECT_EQ(brain->Evaluate(BoardOf(c.rows)), c.score);
    }
}

// Every position has one right answer. In the last, O holds (2, 0) and (2, 1) and wins at (2, 2),
// while X threatens (0, 2); taking the win must come before the block.
TEST_F(Bot, CompletesItsLineElseBlocksTheSingleThreatAtEveryDepth) {
    struct Case {
        const char* name;
        std::array<const char*, 3> rows;
        glm::vec2 move;
    };
    const std::vector<Case> cases{
        {"completes its column", {"...", "O.X", "OX."}, {0, 2}},
        {"blocks the diagonal", {"...", ".X.", "X.O"}, {2, 2}},
        {"blocks the row", {"...", "XX.", "O.."}, {2, 1}},
        {"wins rather than blocks", {".X.", "X.O", "X.O"}, {2, 2}},
    };
    for (int level : {0, 1, 2}) {
        brain->depth = Brimo::TicTacToeController::DepthFor(level);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at depth " + std::to_string(brain->depth));
            // The brain owns its board, so each case hands it a new one and no earlier position
            // remains.
            brain->currentChessData = std::make_unique<QuovTicTacToeChessData>(BoardOf(c.rows));
            // A fixed seed makes any coin flip in the choice repeatable, so a failure can be
            // reproduced.
            engine::Random::SeedAll(static_cast<std::uint64_t>(level + 1));
            EXPECT_EQ(com->ChoosePos(), c.move);
        }
    }
}

// Known levels give their depth silently. Levels 3 and -1 give depth 0 with one warning each,
// which makes the two counted at the end.
TEST_F(Bot, DepthsFollowTheLevel) {
    engine::LogCapture log;
    EXPECT_EQ(Brimo::TicTacToeController::DepthFor(0), 5);
    EXPECT_EQ(Brimo::TicTacToeController::DepthFor(1), 7);
    EXPECT_EQ(Brimo::TicTacToeController::DepthFor(2), 9);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Brimo::TicTacToeController::DepthFor(3), 0);
    EXPECT_EQ(Brimo::TicTacToeController::DepthFor(-1), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

// On an empty board every cell scores 0, so the pick is the last cell whose coin
// flip came up 1, in NextSteps order: (2, 2) half of the time, (2, 1) a quarter...
TEST_F(Bot, OpeningTiesAreSpreadByTheSeededCoinFlip) {
    // Replays the flips apart from the bot. Cell 0 is the pick until a later cell flips 1, and the
    // last such cell stays: with ones at cells 3 and 5 alone, the pick is 5, which is (5 / 3, 5 %
    // 3) = (1, 2).
    auto expected = [](std::uint64_t seed) {
        engine::Rng flips(seed);
        int pick = 0;
        for (int cell = 1; cell < 9; ++cell)
            if (flips.Range(0, 2) == 1)
                pick = cell;
        return glm::vec2(static_cast<float>(pick / 3), static_cast<float>(pick % 3));
    };
    for (int depth : {5, 7, 9}) {
        brain->depth = depth;
        QuovTicTacToeChessData empty;
        // Proves the tie that the coin flip rests on: after any opening move of the bot, the
        // search with the full window scores 0 at all three depths.
        empty.ForEachNextStep(-1, [&](const QuovTicTacToeChessData& candidate) {
            EXPECT_EQ(brain->AlphaBeta(candidate, depth, -QuovBrain::kFullWindow,
                                       QuovBrain::kFullWindow, false),
                      0.0f)
                << "depth " << depth << " cell " << candidate.justMove.x << ","
                << candidate.justMove.y;
            return false;
        });
    }
    brain->depth = 5;
    std::array<int, 9> picks{};
    constexpr int kSeeds = 256;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        // The board is emptied and the generator reseeded before each choice, so every seed gives
        // an independent opening that expected can repeat.
        brain->ResetBoard();
        engine::Random::SeedAll(seed);
        const glm::vec2 move = com->ChoosePos();
        ASSERT_EQ(move, expected(seed)) << "seed " << seed;
        ++picks[static_cast<size_t>(move.x * 3 + move.y)];
    }
    // Of 256 openings about 128 should be cell 8, 64 cell 7 and 32 cell 6, each within 25.
    EXPECT_NEAR(picks[8], kSeeds / 2, kSeeds / 10);
    EXPECT_NEAR(picks[7], kSeeds / 4, kSeeds / 10);
    EXPECT_NEAR(picks[6], kSeeds / 8, kSeeds / 10);
}

// The bot reuses the values of symmetric first moves; its cells and coin flips
// are still those of the plain search at every level.
TEST_F(Bot, ChoosesTheRecordedCellsWithTheRecordedCoinFlips) {
    for (const auto& row : recorded_search::kRows) {
        // Rows recorded for the other side do not apply to this bot.
        if (row.side != brain->player)
            continue;
        for (std::size_t d = 0; d < recorded_search::kDepths.size(); ++d) {
            // Depths below the one for level 0, which is 5, are recorded too but are not used by a
            // level.
            if (recorded_search::kDepths[d] < Brimo::TicTacToeController::DepthFor(0))
                continue;
            brain->depth = recorded_search::kDepths[d];
            for (std::size_t s = 0; s < recorded_search::kSeeds.size(); ++s) {
                const std::uint64_t seed = recorded_search::kSeeds[s];
                SCOPED_TRACE(std::string(row.cells) + " depth " + std::to_string(brain->depth) +
                             " seed " + std::to_string(seed));
                brain->ResetBoard();
                // Character i stands for x = i / 3 and y = i % 3, so index 5 is Matrix[1][2]. The
                // chosen cell is turned back into the same index for the comparison.
                for (int i = 0; i < 9; ++i)
                    brain->Board().Matrix[i / 3][i % 3] =
                        row.cells[i] == 'x' ? 1 : (row.cells[i] == 'o' ? -1 : 0);
                // Seeding comes directly before the choice, so the flips counted below belong to
                // this choice alone.
                engine::Random::SeedAll(seed);
                const glm::vec2 move = com->ChoosePos();
                EXPECT_EQ(static_cast<int>(move.x) * 3 + static_cast<int>(move.y),
                          recorded_search::RecordedCell(row.results[d], s));
                // The number of flips is checked as well as the cell: a shortcut in the search
                // that drew more or fewer would shift later random results even where the cell
                // agrees.
                EXPECT_EQ(recorded_search::FlipsTaken(seed),
                          recorded_search::RecordedFlips(row.results[d]));
            }
        }
    }
}

// With no cell free, both ways of choosing must answer kNoMove and a warning must be logged. The
// second board has just (0, 0) and (2, 2) free, and random picks over 32 seeds must stay on those
// two.
TEST_F(Bot, FullBoardLeavesTheBotIdleAndRandomPicksOnlyEmptyCells) {
    engine::LogCapture log;
    brain->depth = 9;
    brain->currentChessData =
        std::make_unique<QuovTicTacToeChessData>(BoardOf({"XOX", "XOO", "OXX"}));
    EXPECT_EQ(com->ChoosePos(), TicTacToeCom::kNoMove);
    EXPECT_EQ(com->RandomPos(), TicTacToeCom::kNoMove);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no empty cell"));
    com->CalculateSpawnPiece(); // nothing to do, nothing to crash

    brain->currentChessData =
        std::make_unique<QuovTicTacToeChessData>(BoardOf({"XO.", "XOO", ".XX"}));
    for (std::uint64_t seed = 1; seed <= 32; ++seed) {
        engine::Random::SeedAll(seed);
        const glm::vec2 pick = com->RandomPos();
        EXPECT_TRUE(pick == glm::vec2(0, 0) || pick == glm::vec2(2, 2)) << pick.x << "," << pick.y;
    }
}

TEST_F(Bot, AForeignBoardIsReplacedByAnEmptyOne) {
    // The smallest board that satisfies the interface. It offers no next steps and allows no move,
    // so a real move can only come from the board that replaces it.
    class OtherBoard : public QuovBoardData {
    public:
        std::vector<std::unique_ptr<QuovBoardData>> NextSteps(int) const override { return {}; }
        bool IsWin(int) const override { return false; }
        void PrintData() const override {}
        bool isCanMove() const override { return false; }
    };
    engine::LogCapture log;
    brain->depth = 5;
    brain->currentChessData = std::make_unique<OtherBoard>();
    engine::Random::SeedAll(3);
    const glm::vec2 move = com->ChoosePos();
    // The bot must still play after the swap, and the warning tells that the position it was given
    // has been dropped.
    EXPECT_NE(move, TicTacToeCom::kNoMove);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a tic-tac-toe board"));
}

} // namespace
