// Pop-it: the run rules of a tap, the bot's runs, the last popper losing, the
// bot's turn holding its pops, the single reopening of the lines, and a whole
// match against the bot on the real template played by taps.
#include "games/match_fixture.h"

#include "games/board/pop-it/pop_board.h"
#include "games/board/pop-it/pop_game_controller.h"
#include "games/board/pop-it/pop_it_config.h"
#include "games/board/pop-it/register.h"

#include "engine/assets/record_reader.h"
#include "engine/random/random.h"

#include <nlohmann/json.hpp>

#include <random>

namespace {

using Tap = PopBoard::Tap;
using Brimo::POP_GameController;

// ---- the board's rules --------------------------------------------------------------

struct TapStep {
    // Coordinates of the tap: the line's index, then the bubble's index inside that line, both
    // from 0.
    int line, bubble;
    Tap result;
    int first, last; // the run after the tap (last < first: none)
};
// One scripted sequence of taps. The steps share a board, so each expected result depends on the
// taps before it.
struct RunCase {
    const char* name;
    std::vector<TapStep> steps;
};

TEST(PopBoardRules, EachTapGrowsShrinksClearsOrIsRefused) {
    const std::vector<RunCase> cases{
        {"first tap picks the line",
         {{1, 2, Tap::Selected, 2, 2}, {0, 2, Tap::Ignored, 2, 2}, {2, 0, Tap::Ignored, 2, 2}}},
        {"next to either end grows",
         {{0, 2, Tap::Selected, 2, 2},
          {0, 3, Tap::Selected, 2, 3},
          {0, 1, Tap::Selected, 1, 3},
          {0, 0, Tap::Selected, 0, 3}}},
        {"the first or last bubble shrinks",
         {{0, 1, Tap::Selected, 1, 1},
          {0, 2, Tap::Selected, 1, 2},
          {0, 3, Tap::Selected, 1, 3},
          {0, 1, Tap::Unselected, 2, 3},
          {0, 3, Tap::Unselected, 2, 2}}},
        {"a bubble away from the run is refused",
         {{0, 1, Tap::Selected, 1, 1}, {0, 3, Tap::Refused, 1, 1}, {0, 4, Tap::Refused, 1, 1}}},
        {"the only selected bubble clears and reopens every line",
         {{0, 1, Tap::Selected, 1, 1}, {0, 1, Tap::Cleared, 0, -1}, {2, 0, Tap::Selected, 0, 0}}},
        {"a middle bubble of the run is refused",
         {{0, 1, Tap::Selected, 1, 1},
          {0, 2, Tap::Selected, 1, 2},
          {0, 3, Tap::Selected, 1, 3},
          {0, 2, Tap::Refused, 1, 3}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case keeps one case's run and shut lines out of the next. The third
        // line has 3 bubbles, the others 5.
        PopBoard board({5, 5, 3});
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("tap " + std::to_string(i));
            const TapStep& s = c.steps[i];
            EXPECT_EQ(board.TapBubble(s.line, s.bubble), s.result);
            // The pair {0, -1} encodes "no run", and then run() is not read at all.
            if (s.last < s.first) {
                EXPECT_FALSE(board.HasRun());
            } else {
                ASSERT_TRUE(board.HasRun());
                EXPECT_EQ(board.run().first, s.first);
                EXPECT_EQ(board.run().last, s.last);
            }
        }
    }
}

// Popping bubble 2 of 5 splits the line. With bubble 1 selected, bubble 3 is two away and the one
// between is popped, so it cannot join the run.
TEST(PopBoardRules, PoppedBubblesAreNeverTappedOrCrossed) {
    PopBoard board({5});
    ASSERT_EQ(board.TapBubble(0, 2), Tap::Selected);
    // Pass returns the run it popped and drops the selection, which is why HasRun is false right
    // after it.
    const PopBoard::Run popped = board.Pass();
    EXPECT_EQ(popped.size(), 1);
    EXPECT_TRUE(board.popped(0, 2));
    EXPECT_FALSE(board.HasRun()) << "a pass opens every line";
    EXPECT_EQ(board.TapBubble(0, 2), Tap::Ignored);
    ASSERT_EQ(board.TapBubble(0, 1), Tap::Selected);
    EXPECT_EQ(board.TapBubble(0, 3), Tap::Refused) << "the run may not jump the popped bubble";
    // Selecting is not popping: bubble 1 is still in the run here, so the count is 5 - 1 = 4.
    EXPECT_EQ(board.Unpopped(), 4);
}

// Draws many runs from one fixed position and checks that each is legal, then that run lengths
// follow the growth chance. BotRun pops nothing here, so all 4000 draws see the same board.
TEST(PopBoardRules, TheBotsRunsStayInOneOpenLineAndGrowAsDrawn) {
    PopBoard board({6, 6, 6});
    // Line 0 full, line 1 split by a popped bubble at 3.
    for (int i = 0; i < 6; ++i)
        board.TapBubble(0, i);
    board.Pass();
    board.TapBubble(1, 3);
    board.Pass();
    // The fixed seed repeats the same draws on every run, so the tolerance below cannot fail now
    // and then.
    engine::Rng rng(5);
    int singles = 0, singleChances = 0;
    for (int n = 0; n < 4000; ++n) {
        const PopBoard::Run run = board.BotRun(rng, 0.7f);
        ASSERT_NE(run.line, 0) << "the bot never chooses a full line";
        ASSERT_GE(run.size(), 1);
        for (int i = run.first; i <= run.last; ++i)
            ASSERT_FALSE(board.popped(run.line, i)) << "the run crosses a popped bubble";
        if (run.first + 1 < board.size(run.line) && !board.popped(run.line, run.first + 1)) {
            ++singleChances;
            singles += run.size() == 1;
        }
    }
    // With a growth chance of 0.7, a run that could grow stays single with chance 1 - 0.7 = 0.3.
    EXPECT_NEAR(static_cast<double>(singles) / singleChances, 0.3, 0.03);
    // With no bubble left to pop, the bot's answer is a run of size 0 and not an invalid position.
    PopBoard full({1});
    full.TapBubble(0, 0);
    full.Pass();
    EXPECT_EQ(full.BotRun(rng, 0.7f).size(), 0);
}

// A bad field falls back alone while its good neighbours are kept: the empty lines and the botGrow
// of 1.5 give one warning each, and bubbleSize 1.1 is taken.
TEST(PopItConfigRecord, AnEmptyOrOversizedBoardKeepsTheDefault) {
    // The echo switch is static and outlasts the test, so it is turned back on at the end.
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const PopItConfig defaults;
    const auto c = PopItConfig::FromRecord(engine::RecordReader(
        "PopIt", nlohmann::json::parse(R"({"lines": [], "botGrow": 1.5, "bubbleSize": 1.1})")));
    EXPECT_EQ(c.lines, defaults.lines);
    EXPECT_EQ(c.botGrow, defaults.botGrow);
    EXPECT_EQ(c.bubbleSize, 1.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // One oversized line rejects the whole list, including the 4 beside it.
    const auto wide = PopItConfig::FromRecord(
        engine::RecordReader("PopIt", nlohmann::json::parse(R"({"lines": [4, 40]})")));
    EXPECT_EQ(wide.lines, defaults.lines);
    engine::Log::SetEcho(true);
}

// ---- matches on the real template ------------------------------------------------------

class PopItMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // Records each announced turn in order, so a test can check who opened and how many turns
        // were played.
        hub->OnTurnOfPlayer.Add([this](GamePlayer p) { turns.push_back(p); });
    }
    // Registers the template with the given config, starts catalogue entry 1 and waits until the
    // game has begun, so a test can tap at once. It returns void because the ASSERT macros require
    // that.
    void Begin(bool pvsP, PopItConfig c = {}) {
        world().RegisterTemplate(
            "PopItTest", [c](engine::World& w, engine::Object& root) { BuildPopIt(w, root, c); });
        Settings(1, pvsP);
        ASSERT_NE(Arrive("PopItTest"), nullptr);
        // The controller comes with the template, so it is looked up after Arrive. The pointer is
        // set anew by each Begin, since a test may destroy the previous match.
        game = POP_GameController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(RunUntil([this] { return game->begun; }, 4.0f));
    }
    // Taps go through the bubble's screen position, so these tests cover the way from a touch to
    // the board as well as the rules.
    void TapBubble(int line, int bubble) { TapAt(game->BubbleScreen(line, bubble)); }
    void TapPass(int who) { TapAt(game->PassScreen(who)); }

    POP_GameController* game = nullptr;
    std::vector<GamePlayer> turns;
};

// Traces short matches on a single line. With 3 bubbles P1 pops 0 and 1, P2 is left with bubble 2
// and pops it, so P1 wins.
TEST_F(PopItMatch, WhoeverPopsTheLastBubbleLoses) {
    struct Case {
        std::vector<int> lines;
        std::vector<std::vector<int>> passes; // each turn's run, as bubbles of line 0
        GamePlayer winner;
    };
    const std::vector<Case> cases{
        {{1}, {{0}}, GamePlayer::P2},
        {{2}, {{0}, {1}}, GamePlayer::P1},
        {{3}, {{0, 1}, {2}}, GamePlayer::P1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.passes.size()) + " turns");
        // The results outlive one pass of the loop, and a winner left from the previous case would
        // break the exact comparison below.
        results.clear();
        PopItConfig config;
        config.lines = c.lines;
        Begin(true, config);
        for (size_t t = 0; t < c.passes.size(); ++t) {
            // Player 0 moves on even turns and player 1 on odd ones, so a pass must hand the turn
            // over exactly once.
            EXPECT_EQ(game->player, static_cast<int>(t % 2));
            for (int b : c.passes[t])
                TapBubble(0, b);
            EXPECT_TRUE(game->PassShown(game->player));
            EXPECT_FALSE(game->PassShown(1 - game->player)) << "only the mover's pass shows";
            TapPass(game->player);
        }
        RunUntil([this] { return !results.empty(); }, 1.0f);
        EXPECT_EQ(results, std::vector<GamePlayer>{c.winner});
        // Removes the whole match through the controller's parent and runs a frame before the next
        // Begin builds another one.
        if (engine::Object* root = game->object().parent(); root && !root->destroyed())
            world().Destroy(root);
        world().Frame(games_test::kFrame);
    }
}

// A run of the whole line (8 bubbles) lights for 3.4 s; the bot's turn must hold it.
TEST_F(PopItMatch, TheBotsLongRunPopsInsideItsOwnTurnAndTapsWaitForIt) {
    PopItConfig config;
    config.lines = {8, 8};
    // A growth chance of 1 lets the bot's run grow as far as the free bubbles allow, which gives
    // the long lighting this test needs.
    config.botGrow = 1.0f;
    Begin(false, config);
    TapBubble(1, 7);
    TapPass(0);
    ASSERT_EQ(game->player, 1);
    EXPECT_TRUE(game->isBot);
    const int before = game->board().Unpopped();
    // A person's taps during the bot's turn do nothing.
    EXPECT_FALSE(game->IsPlayerTurn());
    // Calls the controller directly, past the screen, so the refusal must come from the controller
    // itself.
    EXPECT_EQ(game->TapBubble(0, 0), Tap::Ignored);
    ASSERT_TRUE(RunUntil([this] { return game->player == 0; }, 6.0f));
    const int after = game->board().Unpopped();
    EXPECT_LT(after, before) << "the run popped before the turn came back";
    // Waits longer than the 3.4 s a full line takes, so a pop still pending from the bot's turn
    // would show up here.
    Run(4.0f);
    EXPECT_EQ(game->board().Unpopped(), after) << "nothing popped in red's turn";
    EXPECT_EQ(game->player, 0);
}

TEST_F(PopItMatch, ThePassOpensTheLinesOnceSoTheNextRunKeepsItsState) {
    Begin(true);
    TapBubble(0, 0);
    TapPass(0);
    ASSERT_EQ(game->player, 1);
    TapBubble(3, 2);
    TapBubble(3, 3);
    // Leaves time for anything the pass has put off to happen while the new run is open.
    Run(2.0f);
    ASSERT_TRUE(game->board().HasRun());
    EXPECT_EQ(game->board().run().line, 3);
    EXPECT_EQ(game->board().run().size(), 2);
    EXPECT_TRUE(game->board().blocked(0));
}

// The bot against a player who taps a random legal run and passes, to the result.
TEST_F(PopItMatch, AgainstTheBotToAResult) {
    Begin(false);
    // A fixed seed makes the player's picks the same on every run.
    std::mt19937 pick(3);
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            // The wait condition also plays the match: on the player's turn it makes a whole move
            // and returns false, so time runs on to the bot's reply.
            if (game->player == 0 && game->IsPlayerTurn()) {
                const PopBoard& b = game->board();
                std::vector<std::pair<int, int>> free;
                for (int l = 0; l < b.lines(); ++l)
                    for (int i = 0; i < b.size(l); ++i)
                        if (!b.popped(l, i))
                            free.emplace_back(l, i);
                const auto [line, at] = free[pick() % free.size()];
                TapBubble(line, at);
                // Adds the right neighbour about half of the time, after checking that it exists
                // and is unpopped, so the tap can only extend the run.
                if (at + 1 < b.size(line) && !b.popped(line, at + 1) && pick() % 2)
                    TapBubble(line, at + 1);
                TapPass(0);
            }
            return false;
        },
        300.0f);
    ASSERT_TRUE(ended);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(game->board().IsFull());
    EXPECT_GE(turns.size(), 3u);
    EXPECT_EQ(turns.front(), GamePlayer::P1);
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

} // namespace
