// Whole matches on the real template: who opens across a run, the held piece's
// lane, the bot's turn, full lanes, the 42nd piece, the win line, a match against
// each bot level to its result, the authored record and a picture.
#include "connect_four_fixture.h"

#include "games/board/connect-four/connect_four_computer.h"
#include "games/board/connect-four/connect_four_disc.h"
#include "games/board/connect-four/connect_four_winner_line.h"

#include "engine/assets/record_reader.h"
#include "engine/render/render_system.h"

#include <nlohmann/json.hpp>

#include <random>

namespace c4_test {
namespace {

class C4Match : public ConnectFourMatch {};

TEST_F(C4Match, FirstPlayerAlternatesAndTheBotsTurnTakesNoFinger) {
    struct Round {
        bool pvsP;
        int first;
    };
    // SetUp sets the opener to 1 once and Begin leaves it alone, so from the second match on the
    // opener is what the match before left behind. The bot plays as player 2, and its matches fall
    // on the rounds that player 2 opens.
    const std::vector<Round> rounds{{true, 1}, {false, 2}, {true, 1}, {false, 2}};
    for (size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i + 1));
        Begin(rounds[i].pvsP, BotState::Normal);
        EXPECT_EQ(system->playerTurnValue, rounds[i].first);
        // A new match must start with no lane chosen, no four on the brain's board and a count of
        // zero, whatever the match before it left.
        EXPECT_EQ(Held()->Row, Connect4FloatPiece::kNoLane);
        EXPECT_FALSE(Quov4InRowBrain::Instance()->Board().IsWin(1));
        EXPECT_EQ(system->countPiece, 0);
        if (rounds[i].pvsP) {
            EXPECT_TRUE(WaitForTurn(rounds[i].first));
            continue;
        }
        EXPECT_EQ(Quov4InRowBrain::Instance()->depth, 3);
        EXPECT_FALSE(InputOn()) << "the bot has the first turn";
        // A finger during the bot's turn drops nothing for either side.
        Drop(3);
        EXPECT_EQ(system->countPiece, 0);
        // Exactly one piece after the finger's tap shows that the tap was not stored and played
        // later.
        ASSERT_TRUE(RunUntil([&] { return system->countPiece == 1; }, 3.0f));
        // Both times come from the world's clock, so the two seconds from the end of the countdown
        // to the bot's drop are game time and do not depend on how fast the test runs.
        EXPECT_NEAR(world().clock().time - countdownOver, 2.0, 0.05);
        // Begin clears the list before it builds the match, so a single entry means that the
        // opening turn was announced once, and for the bot's side.
        EXPECT_EQ(turns, std::vector<GamePlayer>{GamePlayer::P2});
        ASSERT_TRUE(WaitForTurn(1));
    }
}

TEST_F(C4Match, OnlyAReleaseOverALaneDropsAndNoLaneIsKeptAfterADrop) {
    Begin(true);
    ASSERT_TRUE(WaitForTurn(1));
    struct Gesture {
        const char* what;
        glm::vec2 from, to;
        int lane; // -1: nothing drops
    };
    // The gestures run in one match and build on each other. The first passes over lane 2 and is
    // lifted elsewhere; if that lane were remembered, the tap off the board after it would drop
    // there. The third is released at 1.0 along the lane, far from the held piece's side, and must
    // still count for lane 5.
    const std::vector<Gesture> gestures{
        {"over lane 2, lifted off the board", OverLane(2), OffBoard(), -1},
        {"a tap off the board after it", OffBoard(), OffBoard(), -1},
        {"from lane 2 to lane 5", OverLane(2), OverLane(5, 1.0f), 5},
        {"a tap off the board after a drop", OffBoard(), OffBoard(), -1},
        {"from off the board onto lane 1", OffBoard(), OverLane(1), 1},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        const int before = system->countPiece;
        Drag(g.from, g.to);
        if (g.lane < 0) {
            EXPECT_EQ(system->countPiece, before);
            // A gesture that drops nothing also sends the held piece back to its resting place at
            // the middle lane.
            EXPECT_EQ(Held()->transform().position(), glm::vec3(-4.0f, 0.0f, 0.0f));
            continue;
        }
        ASSERT_EQ(system->countPiece, before + 1);
        EXPECT_EQ(system->currentPieceRow_X, g.lane);
        // Checked right after the drop and again once the next player may move, since a lane kept
        // at either moment would let a tap off the board drop a piece.
        EXPECT_EQ(Held()->Row, Connect4FloatPiece::kNoLane);
        ASSERT_TRUE(RunUntil([&] { return InputOn(); }, 3.0f));
        EXPECT_EQ(Held()->Row, Connect4FloatPiece::kNoLane);
    }
    EXPECT_EQ(PiecesOnBoard(), 2);
}

TEST_F(C4Match, AFullLaneRefusesDropsAndTheOthersStillTakeThem) {
    Begin(true);
    ASSERT_TRUE(WaitForTurn(1));
    // The turns alternate, so the six pieces change colour all the way up and the lane fills
    // without a four ending the match.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(DropAndLand(0)) << i;
    Connect4Input* lane0 = Held()->lanes[0].get();
    // A full lane swaps its own index for kFull, while its neighbour still holds its index.
    EXPECT_EQ(lane0->Row, Connect4Input::kFull);
    EXPECT_EQ(lane0->countPiece, 6);
    EXPECT_EQ(Held()->lanes[1]->Row, 1);
    // The refusal is tried both ways, by a direct call and by a finger, and neither may add to the
    // count.
    system->SpawnPiece(0);
    Drop(0);
    EXPECT_EQ(system->countPiece, 6);
    Drop(1);
    EXPECT_EQ(system->countPiece, 7);
    // Six pieces bring the turn back to player 1 and the refused drops do not pass it on, so the
    // seventh piece belongs to player 1.
    EXPECT_EQ(system->PieceValueStoreMatrix[1][0], 1);
}

// Lanes of whole matches found offline: the first ends full without a four, the
// second's 42nd piece makes one for player 2.
TEST_F(C4Match, TheFortySecondPieceIsPeaceOnlyWithoutALine) {
    struct Case {
        const char* what;
        std::vector<int> lanes;
        GamePlayer result;
    };
    const std::vector<Case> cases{
        {"no line",
         {0, 3, 0, 6, 1, 3, 0, 5, 4, 1, 1, 1, 1, 2, 4, 3, 5, 2, 3, 3, 1,
          0, 0, 5, 3, 0, 2, 6, 6, 2, 2, 6, 6, 4, 6, 2, 4, 4, 5, 5, 4, 5},
         GamePlayer::Peace},
        {"a line with the last piece",
         {1, 4, 3, 5, 0, 2, 2, 1, 5, 2, 2, 2, 4, 6, 2, 1, 4, 4, 5, 3, 0,
          0, 3, 5, 4, 4, 1, 0, 5, 1, 1, 5, 6, 6, 0, 6, 6, 6, 3, 3, 0, 3},
         GamePlayer::P2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists assume that player 1 opens, which gives the 42nd piece to player 2. Without
        // this reset the second match would open with player 2 and all the colours would swap.
        Connect4System::firstPlayer = 1;
        Begin(true);
        ASSERT_TRUE(WaitForTurn(1));
        // Plays 41 of the 42 lanes. Each drop must land and leave the match running, so a four
        // that came early would fail at its own index.
        for (size_t i = 0; i + 1 < c.lanes.size(); ++i) {
            ASSERT_TRUE(DropAndLand(c.lanes[i])) << i;
            ASSERT_FALSE(system->isEndGame) << i;
        }
        // SpawnPiece is called directly instead of DropAndLand, so that the checks below see the
        // state before another frame runs.
        system->SpawnPiece(c.lanes.back());
        EXPECT_TRUE(system->isEndGame);
        EXPECT_FALSE(InputOn());
        if (c.result == GamePlayer::Peace) {
            // Decided at once, while the last piece is still sliding.
            EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::Peace});
            EXPECT_FALSE(system->Pieces[c.lanes.back()][5]->isMove);
        }
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{c.result});
        // One more frame gives a second report the chance to show up; the result must be sent once
        // only.
        world().Frame(games_test::kFrame);
        EXPECT_EQ(results.size(), 1u);
    }
}

// Pieces placed for one side at a time (the mover is set before each drop): the
// line through the last drop, its centre, and a growth that ends at its size from
// a start off its step.
TEST_F(C4Match, TheWinLineTakesTheFirstAxisAndStopsAtItsSize) {
    struct Placed {
        int lane, side;
    };
    struct Case {
        const char* what;
        std::vector<Placed> drops;
        int direction;
        glm::vec2 centre;
    };
    // The centre is (slot axis, lane axis), with cells 1.3 apart, slot 0 at 3.9 and lane 3 at 0.
    // Slots 0 to 3 of lane 3 average 3.9 - 1.5 x 1.3 = 1.95. On the anti-diagonal the lanes
    // average 1.5, which gives (1.5 - 3) x 1.3 = -1.95. In the run of five, lane 3 comes last and
    // joins two pairs, so no four exists before it.
    const std::vector<Case> cases{
        {"a lane and a row at once",
         {{0, 2},
          {0, 2},
          {0, 2},
          {1, 2},
          {1, 2},
          {1, 2},
          {2, 2},
          {2, 2},
          {2, 2},
          {0, 1},
          {1, 1},
          {2, 1},
          {3, 1},
          {3, 1},
          {3, 1},
          {3, 1}},
         Connect4System::kAlongLane,
         {1.95f, 0.0f}},
        {"a run of five across",
         {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {3, 1}},
         Connect4System::kAcross,
         {3.9f, 0.0f}},
        {"the anti-diagonal",
         {{0, 2}, {0, 2}, {0, 2}, {1, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}},
         Connect4System::kAntiDiagonal,
         {1.95f, -1.95f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The template reads config when it builds the match, so the start scale has to be set
        // before Begin.
        config.winLineStartScale = 0.05f;
        Begin(true);
        for (const Placed& d : c.drops) {
            ASSERT_FALSE(system->isEndGame);
            // SpawnPiece drops for whoever has the turn, so setting the side first lets a case
            // stack one colour. No frame runs between the drops, so the board fills without
            // waiting for pieces to land.
            system->playerTurnValue = d.side;
            system->SpawnPiece(d.lane);
        }
        ASSERT_TRUE(system->isEndGame);
        EXPECT_EQ(system->winDirection, c.direction);
        EXPECT_NEAR(system->centerPoint[0].x, c.centre.x, 1e-4f);
        EXPECT_NEAR(system->centerPoint[0].y, c.centre.y, 1e-4f);
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        auto* line = Connect4WinnerLine::Instance();
        ASSERT_NE(line, nullptr);
        // It grows on after the result, and stops at its size.
        RunUntil([&] { return false; }, 0.5f);
        // Compared exactly: growth that overshot the size, or stopped one step short of it, would
        // fail.
        EXPECT_EQ(line->transform().localScale(), Connect4WinnerLine::kGrownScale);
    }
}

TEST_F(C4Match, TheBotDiesWithItsGame) {
    // With player 2 opening, the bot has the first turn. Its drop comes about two seconds after
    // the countdown, so half a second later it is still pending when the game is destroyed.
    Connect4System::firstPlayer = 2;
    Begin(false, BotState::Hard);
    ASSERT_NE(Connect4Computer::Instance(), nullptr);
    Run(0.5f); // the bot is thinking
    world().Destroy(game.get());
    world().Frame(games_test::kFrame);
    EXPECT_EQ(Connect4Computer::Instance(), nullptr);
    EXPECT_EQ(Connect4System::Instance(), nullptr);
    // Runs past the moment when the bot's drop was due; nothing left over from the destroyed match
    // may still report a result.
    Run(3.0f);
    EXPECT_TRUE(results.empty());
}

// Started as a card tap starts it; player 1 drops into a random open lane whenever
// it may, with a finger.
class BotLevel : public ConnectFourMatch, public ::testing::WithParamInterface<BotState> {};

TEST_P(BotLevel, PlaysToAResultAgainstRandomDrops) {
    const BotState level = GetParam();
    world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
        BuildConnectFour(w, root, ConnectFourConfig{});
    });
    Start(1, false, level);
    ASSERT_TRUE(RunUntil([] { return Connect4System::Instance() != nullptr; }, 5.0f));
    // This test does not go through Begin, so the fixture's system pointer has to be set here
    // before InputOn, OverLane or Drop use it.
    system = Connect4System::Instance();
    std::mt19937 pick(static_cast<unsigned>(level) + 5);
    int drops = 0;
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            if (InputOn() && system->playerTurnValue == 1 && !system->isEndGame) {
                // Collected anew for each drop because the bot fills lanes too. The list must not
                // be empty, since the pick takes a remainder by its size; a full board has already
                // ended the match.
                std::vector<int> open;
                for (int x = 0; x < 7; ++x)
                    if (system->column_YCalculate(x) >= 0)
                        open.push_back(x);
                Drop(open[pick() % open.size()]);
                ++drops;
            }
            return false;
        },
        200.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Quov4InRowBrain::Instance()->depth, static_cast<int>(level) + 2);
    int p1 = 0, p2 = 0;
    // An empty cell takes the p2 branch but adds 0, so only real pieces are counted.
    for (const auto& lane : system->PieceValueStoreMatrix)
        for (int cell : lane)
            (cell == 1 ? p1 : p2) += cell != 0;
    EXPECT_EQ(p1, drops) << "every piece of player 1 came from a finger";
    // Player 1 opens, so the bot's earliest four comes with the eighth piece, after four drops by
    // player 1. Strict turns keep the two counts within one of each other.
    EXPECT_GE(drops, 4);
    EXPECT_GE(p2, p1 - 1);
    EXPECT_LE(p2, p1 + 1);
    // Only the hard level is held to an outcome; the lower ones just have to reach a result.
    if (level == BotState::Hard) {
        EXPECT_NE(results[0], GamePlayer::P1) << "random drops do not beat the hard bot";
    }
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
INSTANTIATE_TEST_SUITE_P(Levels, BotLevel,
                         ::testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

TEST(ConnectFourConfigRecord, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const ConnectFourConfig defaults;
    // Five keys are refused, each with its own warning and without affecting the others. The good
    // pieceDiameter beside them is still taken, so one bad value does not discard the record.
    const auto c =
        ConnectFourConfig::FromRecord(engine::RecordReader("ConnectFour", nlohmann::json::parse(R"({
        "cameraSize": -3, "redPiece": [300, 0, 0], "winLineStartScale": 9,
        "puckClips": ["a", "b"], "touchClip": "", "pieceDiameter": 1.0})")));
    EXPECT_EQ(c.cameraSize, defaults.cameraSize);
    EXPECT_EQ(c.redPiece, defaults.redPiece);
    EXPECT_EQ(c.winLineStartScale, defaults.winLineStartScale);
    EXPECT_EQ(c.puckClips[0], defaults.puckClips[0]);
    EXPECT_EQ(c.touchClip, defaults.touchClip);
    EXPECT_EQ(c.pieceDiameter, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
    engine::Log::SetEcho(true);
}

// The game in play without the shell's panels: a few pieces and the grown win
// line, written to /tmp/connect_four.png.
TEST(ConnectFourPicture, BoardWithPiecesAndTheWinLine) {
    engine::Log::SetEcho(false);
    engine::World world;
    auto& render = engine::RenderSystem::Install(world);
    render.screenshotSize = {540, 960};
    engine::Object* root = world.CreateObject("ConnectFour");
    BuildConnectFour(world, *root, ConnectFourConfig{});
    world.Frame(1.0f / 60);
    Connect4System* system = Connect4System::Instance();
    ASSERT_NE(system, nullptr);
    // Turns alternate, so the first, third, fifth, seventh and ninth drops are of one colour:
    // lanes 6, 0, 1, 2 and 3. The last one completes the bottom row from lane 0 to 3, whichever
    // side opens.
    for (int lane : {6, 5, 0, 0, 1, 1, 2, 2, 3})
        system->SpawnPiece(lane);
    // 240 frames are four seconds, time for the pieces to land and the line to grow before the
    // picture is taken.
    for (int i = 0; i < 240; ++i)
        world.Frame(1.0f / 60);
    EXPECT_TRUE(render.Screenshot(world, "/tmp/connect_four.png"));
    engine::Log::SetEcho(true);
}

} // namespace
} // namespace c4_test
