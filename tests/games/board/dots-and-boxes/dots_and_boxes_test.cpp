// Dots and boxes on the real template: red's first tap, a line closing two boxes,
// chains, the result rule, the bot's chance to take a box, the turn panel, whole
// matches against each bot level, the authored record and a picture.
#include "dots_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

#include <nlohmann/json.hpp>

#include <random>

namespace dots_test {
namespace {

class Dots : public DotsMatch {};

TEST_F(Dots, RedsFirstTapDrawsALineInEitherKindOfMatch) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot");
        // The old game is destroyed and one frame is run before Begin, so that the next match does
        // not start beside the one it replaces.
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(games_test::kFrame);
        Begin(pvsP);
        EXPECT_TRUE(board->IsRed());
        ASSERT_TRUE(TapLine("LineRow 0 0"));
        EXPECT_TRUE(Line("LineRow 0 0")->isSelected);
        // Red's colour until the next line is drawn.
        EXPECT_EQ(Line("LineRow 0 0")->spriteRenderer->color,
                  pvsP ? config.lineColors[0] : config.unselectedLineColor);
        // Two players: the turn passes; the bot: it has moved and handed back.
        EXPECT_EQ(board->IsRed(), !pvsP);
        // One line is gone between two players, two against the bot. With only two lines on the
        // board no box can close, so the bot gets no extra move and the turn is red's again.
        EXPECT_EQ(OpenLines(), static_cast<int>(board->currentLines.size()) - (pvsP ? 1 : 2));
    }
}

// Lines drawn in turn by taps; the last one closes boxes for its mover.
TEST_F(Dots, ClosingBoxesScoresEachAndKeepsTheTurnAndChainsRunOn) {
    struct Case {
        const char* what;
        std::vector<std::string> setUp; // drawn in turn, closing nothing
        std::string closing;
        bool redCloses;
        int boxes;
        int drawn; // lines drawn in the end, the chain's included
    };
    // The number of set-up lines decides who closes: after six it is red's turn, after nine it is
    // blue's. In the corridor the closing line fills the first box and leaves the next with three
    // sides; the chain then draws the remaining three columns, so 9 + 1 + 3 = 13 lines and four
    // boxes.
    const std::vector<Case> cases{
        {"a shared side of two three-sided boxes",
         {"LineRow 0 0", "LineRow 1 0", "LineRow 0 1", "LineRow 1 1", "LineColumn 0 0",
          "LineColumn 2 0"},
         "LineColumn 1 0",
         true,
         2,
         7},
        {"a corridor of four closes by itself",
         {"LineRow 0 0", "LineRow 1 0", "LineRow 2 0", "LineRow 3 0", "LineRow 0 1", "LineRow 1 1",
          "LineRow 2 1", "LineRow 3 1", "LineColumn 0 0"},
         "LineColumn 1 0",
         false,
         4,
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(games_test::kFrame);
        scores.clear();
        Begin(true);
        for (const std::string& name : c.setUp)
            ASSERT_TRUE(TapLine(name)) << name;
        // Confirms that the set-up closed nothing, since a box closed on the way would have kept
        // the turn and shifted who moves now.
        ASSERT_EQ(board->IsRed(), c.redCloses);
        const GamePlayer mover = c.redCloses ? GamePlayer::P1 : GamePlayer::P2;
        ASSERT_TRUE(TapLine(c.closing));
        EXPECT_EQ(Reported(mover), c.boxes);
        // The boxes of a chain all belong to the player who started it; the other side must be
        // given none.
        EXPECT_EQ(Reported(c.redCloses ? GamePlayer::P2 : GamePlayer::P1), 0);
        EXPECT_EQ(board->IsRed(), c.redCloses) << "the mover moves again";
        int filled = 0;
        // Counts the boxes on the board itself, apart from the reported score, so the two have to
        // agree.
        for (const auto& box : board->dotBoxes)
            filled += box->isChecked;
        EXPECT_EQ(filled, c.boxes);
        EXPECT_EQ(OpenLines(), static_cast<int>(board->currentLines.size()) - c.drawn);
    }
}

TEST_F(Dots, MoreBoxesWinAndEqualCountsArePeace) {
    struct Case {
        int red, blue;
        GamePlayer result;
    };
    const std::vector<Case> cases{
        {11, 9, GamePlayer::P1}, {9, 11, GamePlayer::P2}, {10, 10, GamePlayer::Peace}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.red) + ":" + std::to_string(c.blue));
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(games_test::kFrame);
        Begin(true);
        // The counts are written straight into the adapter and the end is called by hand, so only
        // the comparison of the two scores is tested, without playing a match.
        adapter->redPlayerScore = c.red;
        adapter->bluePlayerScore = c.blue;
        adapter->OnEndModeGame();
        EXPECT_EQ(results, std::vector<GamePlayer>{c.result});
    }
}

// The bot's pick over seeded draws on a board where one open line closes a box.
TEST_F(Dots, TheBotTakesAnOpenBoxAtItsLevelsRate) {
    struct Case {
        BotState level;
        float least, most;
    };
    // The bands leave room for chance: over 600 draws a rate near one half has a standard error of
    // about 0.02. They do not overlap, so two levels with the same rate would fail.
    const std::vector<Case> cases{{BotState::Easy, 0.44f, 0.60f},
                                  {BotState::Normal, 0.63f, 0.78f},
                                  {BotState::Hard, 0.86f, 0.96f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        if (engine::Object* old = game.get())
            world().Destroy(old);
        world().Frame(games_test::kFrame);
        Begin(false, c.level);
        // Builds a box with three sides by hand: each line is marked as drawn and counted on the
        // first box it links to. No tap is made, so no turn passes and no chain starts, and
        // "LineColumn 1 0" is left as the closing side.
        for (const char* name : {"LineRow 0 0", "LineRow 0 1", "LineColumn 0 0"})
            ++Line(name)->linkedBoxes.front()->selectedLineCount, Line(name)->isSelected = true;
        DotLine* closing = Line("LineColumn 1 0");
        // Seeded again for each level, so the 600 picks repeat from run to run and do not depend
        // on the cases before.
        engine::Random::Engine().Seed(7);
        const int draws = 600;
        int taken = 0;
        for (int i = 0; i < draws; ++i)
            taken += board->ChooseBotLine() == closing;
        const float rate = static_cast<float>(taken) / draws;
        EXPECT_GE(rate, c.least);
        EXPECT_LE(rate, c.most);
    }
    // No box to take: any open line, never a drawn one.
    board->rateToChooseBestLine = 1.0f;
    // Only the line's flag is set; the box's selectedLineCount stays at three. The box still looks
    // ready to close, so the pick has to heed the flag or it would return a drawn line.
    Line("LineColumn 1 0")->isSelected = true;
    // Repeated because the pick among the open lines may be random, and one lucky draw would prove
    // little.
    for (int i = 0; i < 50; ++i) {
        DotLine* pick = board->GetBestLine();
        ASSERT_NE(pick, nullptr);
        EXPECT_FALSE(pick->isSelected);
    }
}

TEST_F(Dots, TapsInTheBotsTurnDrawNothingAndThePanelFacesTheMover) {
    Begin(false, BotState::Hard);
    engine::Object* panel = board->changeTurnPanel.get();
    ASSERT_NE(panel, nullptr);
    TapAt(ScreenOf(*Line("LineRow 0 0")));
    // Waits for the turn to leave red, so that the next tap falls in the bot's turn and not in
    // red's own.
    ASSERT_TRUE(RunUntil([&] { return !board->IsRed(); }, 2.0f));
    // Blue's panel shows at once (the first one waited its 2.5 s) and upside down.
    RunUntil([] { return false; }, 0.3f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform().localEulerAngles().z, 180.0f);
    // Being active is not enough, as the panel could still be transparent; over half its opacity
    // means that it can be seen.
    EXPECT_GT(panel->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.5f);
    // An unchanged count after the tap covers both sides: red drew nothing, and the bot had not
    // yet moved, so the tap really came during its turn.
    const int open = OpenLines();
    TapAt(ScreenOf(*Line("LineRow 3 5")));
    EXPECT_EQ(OpenLines(), open) << "the bot has not moved yet and the tap drew nothing";
    // Once things settle the bot has drawn its line. Two lines cannot close a box, so the turn
    // must be back with red.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(board->IsRed());
}

class DotsBot : public DotsMatch, public ::testing::WithParamInterface<BotState> {};

// Red taps a random open line whenever it may; the bot answers to the end.
TEST_P(DotsBot, PlaysToAResultAgainstRandomTaps) {
    Begin(false, GetParam());
    std::mt19937 pick(static_cast<unsigned>(GetParam()) + 3);
    int taps = 0;
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            // Red taps only when taps are accepted, the turn is its own and the game is running.
            // The open lines are gathered again each time because the bot and the chains draw
            // lines as well.
            if (board->TapEnabled() && board->IsRed() && DotGameManager::isPlaying) {
                std::vector<DotLine*> open;
                for (const auto& l : board->currentLines)
                    if (!l->isSelected)
                        open.push_back(l.get());
                TapAt(ScreenOf(*open[pick() % open.size()]));
                ++taps;
            }
            return false;
        },
        400.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(OpenLines(), 0);
    // The scores reported on the way must agree with the adapter's own totals. As no line is left
    // open, every box has an owner and the two sides add up to all the boxes.
    const int red = Reported(GamePlayer::P1), blue = Reported(GamePlayer::P2);
    EXPECT_EQ(red + blue, static_cast<int>(board->dotBoxes.size()));
    EXPECT_EQ(red, adapter->redPlayerScore);
    EXPECT_EQ(blue, adapter->bluePlayerScore);
    // Works out the winner from the reported scores by the same rule as the end of a match: more
    // boxes win, equal counts are peace.
    const GamePlayer expected =
        red > blue ? GamePlayer::P1 : (blue > red ? GamePlayer::P2 : GamePlayer::Peace);
    EXPECT_EQ(results[0], expected);
    EXPECT_GE(taps, 5);
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
INSTANTIATE_TEST_SUITE_P(Levels, DotsBot,
                         ::testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

TEST(DotsAndBoxesConfigRecord, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const DotsAndBoxesConfig defaults;
    // Five keys are refused with one warning each and keep their defaults, while the two box
    // colours are accepted from the same record.
    const auto c = DotsAndBoxesConfig::FromRecord(
        engine::RecordReader("DotsAndBoxes", nlohmann::json::parse(R"({
        "columns": 0, "rows": 12, "spacing": -1, "lineColors": [[255, 0, 0]],
        "fillLineClip": "", "boxColors": [[1, 2, 3], [4, 5, 6]]})")));
    EXPECT_EQ(c.columns, defaults.columns);
    EXPECT_EQ(c.rows, defaults.rows);
    EXPECT_EQ(c.spacing, defaults.spacing);
    EXPECT_EQ(c.lineColors[0], defaults.lineColors[0]);
    EXPECT_EQ(c.fillLineClip, defaults.fillLineClip);
    // Colours are written as 0 to 255 and stored as 0 to 1: the second box colour is [4, 5, 6], so
    // its green is 5 / 255. The tolerance allows for rounding in that division.
    EXPECT_NEAR(c.boxColors[1].g, 5.0f / 255.0f, 1e-6f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
    engine::Log::SetEcho(true);
}

} // namespace
} // namespace dots_test
