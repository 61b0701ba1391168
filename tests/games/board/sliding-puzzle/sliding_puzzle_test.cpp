// The sliding puzzle: numbering, slides of a run, the solved test, the fixed
// scramble, the size a strength gives, taps before the scramble ends, and a board
// solved by taps on the real template to its completed panel and its Replay.
#include "games/match_fixture.h"

#include "games/board/sliding-puzzle/register.h"
#include "games/board/sliding-puzzle/sliding_grid.h"
#include "games/board/sliding-puzzle/sliding_puzzle_config.h"
#include "games/board/sliding-puzzle/st_controller.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <queue>

namespace {

using Tap = SlidingGrid::Tap;

// Lists the tiles row by row from y = 0. Two boards with the same arrangement give equal lists,
// which serves to compare scrambles and as the key of the search below.
std::vector<int> Cells(const SlidingGrid& g) {
    std::vector<int> out;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            out.push_back(g.TileAt({x, y}));
    return out;
}

// Here y grows upwards, so number 1 sits at (0, side - 1). On a 3 x 3 board the top row reads 1 to
// 3, the bottom left is 3 * 2 + 1 = 7 and the gap takes 9.
TEST(SlidingGridRules, NumbersRunFromTheTopLeftAndTheGapIsTheBottomRight) {
    for (int side : {3, 4, 5}) {
        SCOPED_TRACE(side);
        SlidingGrid g(side, side);
        EXPECT_EQ(g.NumberOf(g.TileAt({0, side - 1})), 1);
        EXPECT_EQ(g.NumberOf(g.TileAt({side - 1, side - 1})), side);
        EXPECT_EQ(g.NumberOf(g.TileAt({0, 0})), side * (side - 1) + 1);
        // The numbering above holds before any gap exists; MakeGap then turns the bottom right
        // tile into the gap.
        g.MakeGap();
        EXPECT_EQ(g.gap(), glm::ivec2(side - 1, 0));
        EXPECT_EQ(g.NumberOf(g.gapTile()), side * side);
    }
}

// A tap in the gap's row or column moves every tile between it and the gap by one cell. Tapping
// (0, 0) with the gap at (3, 0) moves 3 tiles right and leaves the gap at (0, 0).
TEST(SlidingGridRules, ATapSlidesTheRunToTheGapAndCountsOnce) {
    struct Case {
        const char* name;
        glm::ivec2 tap;
        Tap result;
        int moved;
        glm::ivec2 gapAfter;
    };
    // A 4 x 4 board with its gap at the bottom right (3, 0).
    const std::vector<Case> cases{
        {"three away in the row", {0, 0}, Tap::Slid, 3, {0, 0}},
        {"next to the gap", {2, 0}, Tap::Slid, 1, {2, 0}},
        {"two up the column", {3, 2}, Tap::Slid, 2, {3, 2}},
        {"neither row nor column", {1, 2}, Tap::NotInLine, 0, {3, 0}},
        {"the gap itself", {3, 0}, Tap::Ignored, 0, {3, 0}},
        {"outside the board", {4, 0}, Tap::Ignored, 0, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingGrid g(4, 4);
        g.MakeGap();
        // The tile is looked up before the tap, because a slide puts it in another cell.
        const int tapped = g.TileAt(c.tap);
        EXPECT_EQ(g.TapCell(c.tap), c.result);
        EXPECT_EQ(static_cast<int>(g.lastMoved().size()), c.moved);
        EXPECT_EQ(g.gap(), c.gapAfter);
        if (c.result == Tap::Slid) {
            // The tapped tile moved one cell towards where the gap was.
            const glm::ivec2 d = g.CellOf(tapped) - c.tap;
            // Even a tap three cells from the gap moves the tapped tile by a single cell.
            EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1);
            EXPECT_FALSE(g.Solved());
        } else {
            // A refused tap must leave the board in its starting order, which is solved.
            EXPECT_TRUE(g.Solved());
        }
    }
}

// Before MakeGap a tap slides nothing. Afterwards one slide breaks the solved state and its
// reverse restores it.
TEST(SlidingGridRules, SolvedOnlyWithTheGapBackAtTheBottomRight) {
    SlidingGrid g(3, 3);
    EXPECT_FALSE(g.TapCell({0, 0}) == Tap::Slid) << "no slide before the gap exists";
    g.MakeGap();
    EXPECT_TRUE(g.Solved());
    // Round the 2 x 2 corner and back: every tile but the gap's is home halfway.
    ASSERT_EQ(g.TapCell({1, 0}), Tap::Slid);
    EXPECT_FALSE(g.Solved());
    // The first tap moved the gap from (2, 0) to (1, 0). Tapping (2, 0) sends the same tile back
    // and the gap home.
    ASSERT_EQ(g.TapCell({2, 0}), Tap::Slid);
    EXPECT_TRUE(g.Solved());
}

// Both boards are scrambled one after the other in the same test, so a scramble that drew from
// shared random state would give them different cells.
TEST(SlidingGridRules, TheScrambleIsFixedAndLeavesTheBoardUnsolved) {
    for (int side : {3, 4, 5}) {
        SCOPED_TRACE(side);
        SlidingGrid a(side, side), b(side, side);
        a.MakeGap();
        b.MakeGap();
        a.Scramble(20);
        b.Scramble(20);
        EXPECT_EQ(Cells(a), Cells(b));
        EXPECT_FALSE(a.Solved());
    }
}

TEST(SlidingPuzzleConfigRecord, BadSizesAndPicturesKeepTheDefaults) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const SlidingPuzzleConfig defaults;
    // Three fields are bad: a size of 1, a picture with one corner entry and a single button text.
    // Each falls back as a whole, so the good sizes 3 and 5 are dropped too, while boardSide 8 is
    // kept.
    const auto c = SlidingPuzzleConfig::FromRecord(
        engine::RecordReader("SlidingPuzzle", nlohmann::json::parse(R"({"sizes": [3, 1, 5],
        "pictures": [{"corners": [[1, 2, 3]]}], "buttonTexts": ["A"], "boardSide": 8})")));
    EXPECT_EQ(c.sizes, defaults.sizes);
    EXPECT_EQ(c.pictures.size(), defaults.pictures.size());
    EXPECT_EQ(c.buttonTexts, defaults.buttonTexts);
    EXPECT_EQ(c.boardSide, 8.0f);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 3);
    engine::Log::SetEcho(true);
}

// ---- on the real template -----------------------------------------------------------

class SlidingPuzzle : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        world().RegisterTemplate("PuzzleTest", [](engine::World& w, engine::Object& root) {
            BuildSlidingPuzzle(w, root, SlidingPuzzleConfig{});
        });
        // Notes which of the two rival panels was asked for, so the Replay test can tell the
        // one-player panel from the full one.
        hub->OpenChooseRival.Add([this] { rivalPanels.push_back("full"); });
        hub->OpenChooseRivalOnePlayer.Add([this] { rivalPanels.push_back("one player"); });
    }
    // Entry 2 is the catalogue's one-player entry.
    ST_Controller* Begin(BotState level) {
        // The level passed here decides the size of the board that the template builds.
        Settings(2, false, level);
        // Returns null instead of asserting, since the ASSERT macros cannot be used in a function
        // that returns a value; the callers assert on the result.
        if (!Arrive("PuzzleTest"))
            return nullptr;
        return ST_Controller::Instance();
    }
    std::vector<std::string> rivalPanels;
};

// Levels 0, 1 and 2 give sides 3, 4 and 5. The values 7 and -1 match no level and must still give
// a playable 3 x 3 board.
TEST_F(SlidingPuzzle, TheStrengthGivesTheSideAndAnUnknownOneThreeByThree) {
    const std::vector<std::pair<int, int>> cases{{0, 3}, {1, 4}, {2, 5}, {7, 3}, {-1, 3}};
    for (const auto& [level, side] : cases) {
        SCOPED_TRACE(level);
        ST_Controller* p = Begin(static_cast<BotState>(level));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->grid().width(), side);
        EXPECT_EQ(p->grid().height(), side);
        // The old puzzle goes before the next one is built, so that Instance does not lead to the
        // earlier board.
        world().Destroy(p->object().parent());
        world().Frame(games_test::kFrame);
    }
}

TEST_F(SlidingPuzzle, TapsCountOnlyAfterTheScramble) {
    ST_Controller* p = Begin(BotState::Normal);
    ASSERT_NE(p, nullptr);
    // Stops in the short stretch where the gap exists but the scramble is still running; the next
    // line makes sure that it was caught.
    ASSERT_TRUE(RunUntil([&] { return p->grid().HasGap(); }, 1.0f));
    ASSERT_FALSE(p->scrambled);
    const glm::ivec2 gap = p->grid().gap();
    // Picks a neighbour in the gap's row: the left one, or the right one when the gap is in column
    // 0. Such a tap would slide a tile if taps counted already.
    const glm::ivec2 next = gap.x > 0 ? gap - glm::ivec2(1, 0) : gap + glm::ivec2(1, 0);
    TapAt(p->CellScreen(next));
    EXPECT_EQ(p->countStep, 0);
    ASSERT_TRUE(RunUntil([&] { return p->scrambled; }, 4.0f));
    // The scramble has moved the gap, so its position is read again.
    const glm::ivec2 g = p->grid().gap();
    TapAt(p->CellScreen(g.x > 0 ? g - glm::ivec2(1, 0) : g + glm::ivec2(1, 0)));
    EXPECT_EQ(p->countStep, 1);
    // After a slide the gap is in the cell that was tapped, worked out from the position held
    // before the tap.
    EXPECT_EQ(p->grid().gap(), g.x > 0 ? g - glm::ivec2(1, 0) : g + glm::ivec2(1, 0));
}

// The cells to tap, each next to the gap, that bring a 3 x 3 board home.
std::vector<glm::ivec2> SolveByTaps(const SlidingGrid& start) {
    using State = std::vector<int>;
    // For every board reached, holds the board it came from and the tap that led there. It also
    // marks boards as visited, which keeps the search finite: a 3 x 3 board has 181,440 reachable
    // arrangements.
    std::map<State, std::pair<State, glm::ivec2>> came;
    std::queue<SlidingGrid> open;
    open.push(start);
    // The tap (-1, -1) lies off the board and marks the start, where the walk back ends.
    came[Cells(start)] = {{}, {-1, -1}};
    while (!open.empty()) {
        SlidingGrid g = open.front();
        open.pop();
        // The queue gives boards in order of distance, so the first solved one has a shortest list
        // of taps.
        if (g.Solved()) {
            std::vector<glm::ivec2> taps;
            // Walks from the solved board back to the start and inserts each tap at the front,
            // which puts them in playing order.
            for (State s = Cells(g); came[s].second.x >= 0; s = came[s].first)
                taps.insert(taps.begin(), came[s].second);
            return taps;
        }
        const glm::ivec2 gap = g.gap();
        for (glm::ivec2 d :
             {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            // TapCell changes the grid, so each direction is tried on its own copy. A neighbour
            // outside the board does not slide and is skipped.
            SlidingGrid next = g;
            if (next.TapCell(gap + d) != Tap::Slid)
                continue;
            State key = Cells(next);
            if (came.count(key))
                continue;
            came[key] = {Cells(g), gap + d};
            open.push(std::move(next));
        }
    }
    // Reached when no solution exists. A board that is solved from the start gives an empty list
    // too, so the caller's check for a non-empty list covers both.
    return {};
}

TEST_F(SlidingPuzzle, SolvedByTapsToTheCompletedPanelAndReplayTheSameEntry) {
    ST_Controller* p = Begin(BotState::Easy);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(RunUntil([&] { return p->scrambled; }, 4.0f));
    const std::vector<glm::ivec2> taps = SolveByTaps(p->grid());
    ASSERT_FALSE(taps.empty());
    // A tap on a tile off the gap's lines shakes and counts nothing.
    const glm::ivec2 g = p->grid().gap();
    // Shifting both coordinates by one, modulo 3, leaves the gap's row and column: a gap at (2, 0)
    // gives cell (0, 1).
    TapAt(p->CellScreen({(g.x + 1) % 3, (g.y + 1) % 3}));
    EXPECT_EQ(p->countStep, 0);
    for (glm::ivec2 cell : taps)
        TapAt(p->CellScreen(cell));
    // Each tap is next to the gap and slides one tile, so the step count equals the number of
    // taps.
    EXPECT_EQ(p->countStep, static_cast<int>(taps.size()));
    EXPECT_TRUE(p->grid().Solved());
    ASSERT_TRUE(RunUntil([&] { return p->panelShown; }, 3.0f));
    EXPECT_TRUE(p->complete);
    EXPECT_TRUE(results.empty()) << "a solved puzzle names no winner";
    EXPECT_FALSE(Shoot("/tmp/sliding-puzzle.png", "TWINFOLD_KEEP_SLIDING").Empty());

    // Until this press the results are empty. Replay then ends the match with None and asks for
    // the one-player panel.
    TapAt(p->ButtonScreen(ST_Controller::kReplay));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_EQ(rivalPanels, std::vector<std::string>{"one player"});
    ASSERT_NE(manager->currentMode, nullptr);
    EXPECT_EQ(manager->currentMode->idPrefab, 2) << "Replay keeps the running entry";
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

} // namespace
