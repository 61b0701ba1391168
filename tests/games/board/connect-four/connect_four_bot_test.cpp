// The search board, the bot's evaluation, its moves at the deepest level, its
// depths and the recoil bands of a landing piece.
#include "games/board/connect-four/connect_four_computer.h"
#include "games/board/connect-four/connect_four_controller.h"
#include "games/board/connect-four/connect_four_disc.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using Picture = std::array<const char*, 6>;

// The board as players see it standing: rows y = 5 at the top down to y = 0,
// columns are the lanes x = 0..6. 'R' is player 1 (1), 'B' the bot (-1).
Quov4InRowBoardData BoardOf(const Picture& rows) {
    // The first string is the top row, so y = 0 reads rows[5]: an 'R' at the start of the last
    // string lands in Matrix[0][0]. A character other than 'R' or 'B' becomes an empty cell, and a
    // string shorter than seven characters would be read past its end.
    Quov4InRowBoardData b;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) {
            const char c = rows[static_cast<size_t>(5 - y)][x];
            b.Matrix[x][y] = c == 'R' ? 1 : (c == 'B' ? -1 : 0);
        }
    return b;
}

// Joins the six rows with slashes, so that a failing case prints its whole board in the trace.
std::string Name(const Picture& rows) {
    std::string s;
    for (const char* r : rows)
        s += std::string(r) + "/";
    return s;
}

TEST(FourInRowBoard, AFourOnEveryAxisWinsAndThreeDoNot) {
    struct Case {
        Picture rows;
        bool red, blue;
    };
    // The winning pictures take a lane, a row, a diagonal and an anti-diagonal in turn. The last
    // one holds near misses: three reds up lane 0, and five blues in the bottom row split three
    // and two by the gap in lane 4.
    const std::vector<Case> cases{
        {{".......", ".......", "R......", "R......", "R......", "R......"}, true, false},
        {{".......", ".......", ".......", ".......", ".......", "...BBBB"}, false, true},
        {{".......", ".......", "...R...", "..RB...", ".RBB...", "RBBB..."}, true, false},
        {{".......", ".......", "B......", "RB.....", "RRB....", "RRRB..."}, false, true},
        {{".......", ".......", ".......", "R......", "R......", "RBBB.BB"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.rows));
        const Quov4InRowBoardData b = BoardOf(c.rows);
        // Both sides are asked on each board, so a four credited to the wrong side fails as well.
        EXPECT_EQ(b.IsWin(1), c.red);
        EXPECT_EQ(b.IsWin(-1), c.blue);
    }
}

TEST(FourInRowBoard, NextStepsFillTheLowestSlotOfEachOpenLaneInOrder) {
    const Quov4InRowBoardData b =
        BoardOf({"..R....", "..B....", "..R....", "..B....", "..R....", "RBB...."});
    const auto steps = b.NextSteps(-1);
    ASSERT_EQ(steps.size(), 6u) << "the full lane 2 gives nothing";
    // Lane 2 is full and is skipped. Lanes 0 and 1 hold one piece each, so their next slot is y =
    // 1, while lanes 3 to 6 are empty and start at y = 0.
    const std::vector<glm::vec2> moves{{0, 1}, {1, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        // The steps come back as pointers to a more general type. The unchecked cast holds only
        // while NextSteps of this board makes boards of the same kind.
        const auto& s = static_cast<const Quov4InRowBoardData&>(*steps[i]);
        EXPECT_EQ(s.justMove, moves[i]) << i;
        EXPECT_EQ(s.Matrix[static_cast<int>(moves[i].x)][static_cast<int>(moves[i].y)], -1);
    }
    // -1 stands both for a full lane (2) and for a lane index past the last one (7). One open lane
    // is enough for isCanMove.
    EXPECT_EQ(b.LowestEmpty(2), -1);
    EXPECT_EQ(b.LowestEmpty(7), -1);
    EXPECT_TRUE(b.isCanMove());
}

// The packed form the search runs on answers as the board does, on positions
// played out at random (fours included) and on the full board.
TEST(FourInRowBoard, ThePackedFormAnswersAsTheBoard) {
    // The seed is fixed and the lane is taken by remainder, not through a library distribution, so
    // the same 60 games are played on every platform.
    std::mt19937 pick(5);
    for (int game = 0; game < 60; ++game) {
        Quov4InRowBoardData b;
        int side = 1;
        for (int move = 0; move < 42; ++move) {
            SCOPED_TRACE("game " + std::to_string(game) + " move " + std::to_string(move));
            const auto p = b.Pack(-1, 1);
            ASSERT_TRUE(p.has_value());
            // Play goes on after a four, so later positions may hold fours of either side, and
            // both are asked for.
            for (int v : {1, -1})
                EXPECT_EQ(p->IsWin(v), b.IsWin(v)) << v;
            EXPECT_EQ(p->isCanMove(), b.isCanMove());
            EXPECT_EQ(Quov4InRowScore(*p, -1, 1), Quov4InRowScore(b, -1, 1));
            EXPECT_EQ(Quov4InRowScore(*p, 1, -1), Quov4InRowScore(b, 1, -1));
            std::vector<Quov4InRowBoardData::Packed> fromBoard, fromPacked;
            // The board's successors are packed with the sides named in the opposite order to p,
            // and must still equal the packed successors. The lists are compared element by
            // element, so the order of the lanes counts too, not just the set of positions.
            b.ForEachNextStep(side, [&](const Quov4InRowBoardData& next) {
                fromBoard.push_back(*next.Pack(1, -1));
                return false;
            });
            p->ForEachNextStep(side, [&](const Quov4InRowBoardData::Packed& next) {
                fromPacked.push_back(next);
                return false;
            });
            EXPECT_EQ(fromPacked, fromBoard);
            if (!b.isCanMove())
                break;
            int lane = static_cast<int>(pick() % 7);
            // Tries the lanes to the right, wrapping from 6 to 0, until one has room: with 5 and 6
            // full, a pick of 5 ends in lane 0. It ends because isCanMove has just reported a
            // move; on a full board it would go round for ever.
            while (b.LowestEmpty(lane) < 0)
                lane = (lane + 1) % 7;
            b.Matrix[lane][b.LowestEmpty(lane)] = side;
            side = -side;
        }
    }
    // Packing is refused for a cell value that is neither empty nor one of the two sides, and for
    // a side other than 1 and -1 even when the board is empty. Callers have to check the optional
    // before using it.
    Quov4InRowBoardData odd;
    odd.Matrix[0][0] = 2;
    EXPECT_FALSE(odd.Pack(-1, 1).has_value());
    EXPECT_FALSE(Quov4InRowBoardData().Pack(1, 2).has_value());
}

// Every cell of a four adds 100 for the bot, on the anti-diagonal as on the
// other axes, and a four of the player's weighs ten times more against it.
TEST(FourInRowScore, EachCellOfAFourCountsOnEveryAxis) {
    struct Case {
        const char* axis;
        Picture rows;
        int side;
        // With nothing above the cut cell, clearing it leaves no piece hanging, so the broken
        // board is still one that play could reach.
        glm::ivec2 cut; // a cell of the four with nothing above it
    };
    const std::vector<Case> cases{
        {"along a lane",
         {".......", ".......", "...B...", "...B...", "...B...", "...B..."},
         -1,
         {3, 3}},
        {"across", {".......", ".......", ".......", ".......", ".......", ".BBBB.."}, -1, {4, 0}},
        {"diagonal",
         {".......", ".......", "....B..", "...BR..", "..BRR..", ".BRRR.."},
         -1,
         {4, 3}},
        {"anti-diagonal",
         {".......", ".......", ".B.....", ".RB....", ".RRB...", ".RRRB.."},
         -1,
         {1, 3}},
        {"player's anti-diagonal",
         {".......", ".......", ".R.....", ".BR....", ".BBR...", ".BBBR.."},
         1,
         {1, 3}},
    };
    const float empty = Quov4InRowScore(Quov4InRowBoardData(), -1, 1);
    EXPECT_EQ(empty, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        const Quov4InRowBoardData b = BoardOf(c.rows);
        ASSERT_TRUE(b.IsWin(c.side));
        // These limits are for the whole board, where the supporting pieces may count as well.
        // That is why the player's limit of -3000 is looser than the 4 x 100 x 10 = 4000 of the
        // four itself.
        const float score = Quov4InRowScore(b, -1, 1);
        if (c.side == -1)
            EXPECT_GT(score, 400.0f);
        else
            EXPECT_LT(score, -3000.0f);
        // Taking one cell out of the four loses at least its 100s on every axis.
        Quov4InRowBoardData broken = b;
        broken.Matrix[c.cut.x][c.cut.y] = 0;
        // Makes sure that the cut really ended the four; otherwise the difference below would
        // measure something else.
        ASSERT_FALSE(broken.IsWin(c.side));
        // Scoring the same board with and without one cell cancels most of what the other pieces
        // add. Losing one cell undoes the whole four, so the drop is over 4 x 100 for the bot and
        // over 4000 for the player.
        const float without = Quov4InRowScore(broken, -1, 1);
        if (c.side == -1)
            EXPECT_GT(score - without, 400.0f);
        else
            EXPECT_LT(score - without, -4000.0f);
    }
}

class C4Bot : public ::testing::Test {
protected:
    // Brain and bot sit on one object of the fixture's world, which owns them; the two pointers
    // are only borrowed. Echo is a global switch, so TearDown turns it back on for the tests that
    // follow.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Object* o = world.CreateObject("Bot");
        brain = o->AddComponent<Quov4InRowBrain>();
        bot = o->AddComponent<Connect4Computer>();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::World world;
    Quov4InRowBrain* brain = nullptr;
    Connect4Computer* bot = nullptr;
};

TEST_F(C4Bot, AtTheDeepestLevelItCompletesItsFourAndBlocksAThree) {
    struct Case {
        const char* what;
        Picture rows;
        int lane;
    };
    // Each board leaves one lane that settles it. In "its own row" blue holds lanes 3 to 5 and red
    // blocks lane 2, so only 6 completes the four. In both diagonal cases lane 3 is already three
    // high, so a piece dropped there lands at y = 3, the missing cell.
    const std::vector<Case> cases{
        {"its own lane", {".......", ".......", ".......", "....B..", "R...B..", "RR.RBR."}, 4},
        {"its own row", {".......", ".......", ".......", ".......", "RR.....", "RRRBBB."}, 6},
        {"its diagonal", {".......", ".......", ".......", "..BR...", ".BRR..R", "BRRB..R"}, 3},
        {"the player's lane",
         {".......", ".......", ".......", ".R.....", ".R....B", ".R...BB"},
         1},
        {"the player's row", {".......", ".......", ".......", ".......", ".....B.", "BRRR.B."}, 4},
        {"the player's diagonal",
         {".......", ".......", ".......", "..RB...", ".RBR...", "RBBR.B."},
         3},
    };
    brain->depth = Brimo::Connect4Controller::DepthFor(2);
    ASSERT_EQ(brain->depth, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer is forced, so it must not change with the random engine's seed. The board is
        // set again for each seed, so every search starts from the same position.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            engine::Random::Engine().Seed(seed);
            brain->Board() = BoardOf(c.rows);
            EXPECT_EQ(bot->ChooseRow(), c.lane) << "seed " << seed;
        }
    }
}

TEST_F(C4Bot, DepthsByLevelAndNoMoveOnAFullBoard) {
    // Levels 0 to 2 search two plies deeper than their number; a level outside that range gives
    // depth 0.
    const std::vector<std::pair<int, int>> depths{{0, 2}, {1, 3}, {2, 4}, {-1, 0}, {3, 0}};
    for (const auto& [level, depth] : depths)
        EXPECT_EQ(Brimo::Connect4Controller::DepthFor(level), depth) << level;
    // The colours alternate along each row and swap every two rows, so no four stands on any axis.
    // The -1 therefore comes from the lack of room and not from a finished game.
    brain->Board() = BoardOf({"RBRBRBR", "RBRBRBR", "BRBRBRB", "BRBRBRB", "RBRBRBR", "RBRBRBR"});
    EXPECT_EQ(bot->ChooseRow(), -1);
    EXPECT_EQ(bot->RandomRow(), -1);
}

TEST(Connect4Landing, TheRecoilBandFollowsTheSlide) {
    struct Case {
        float direction, least, most;
    };
    // The six slots' slides from the entry, then the band edges.
    const std::vector<Case> cases{
        {7.9f, 4.5f, 5.0f},  {6.6f, 2.0f, 2.5f},  {5.3f, 0.3f, 0.5f}, {4.0f, 0.1f, 0.3f},
        {2.7f, 0.05f, 0.1f}, {1.4f, 0.05f, 0.1f}, {7.8f, 4.5f, 5.0f}, {7.79f, 2.0f, 2.5f},
        {1.39f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const Connect4Piece::Recoil r = Connect4Piece::RecoilFor(c.direction);
        // Exact comparison works because the bounds are expected as these very literals, not as
        // computed values.
        EXPECT_EQ(r.least, c.least);
        EXPECT_EQ(r.most, c.most);
    }
}

} // namespace
