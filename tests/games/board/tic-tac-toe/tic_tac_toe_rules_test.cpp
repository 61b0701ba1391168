// The rules that decide a match: the eight lines with their direction codes, the
// order when one piece completes two, the ninth piece, and what is ignored.
#include "tic_tac_toe_fixture.h"

namespace ttt_test {
namespace {

// Checks how placements turn into wins, draws or nothing at all. Most tests call
// SpawPoolOXAndCheck directly, which places a piece for the side to move and passes the turn
// without waiting, so a whole match fits between two frames. The tap tests go through pointer
// events instead and must wait for canTouch before each move. A win reaches the shell's journal
// after a delay, so those tests run the world for this long before reading the final result.
constexpr float kSettle = 2.5f; // past the win line and the result

// One match and the win line it must draw. Direction is 0 for constant y, 1 for constant x, 2 for
// the main diagonal and 3 for the anti-diagonal, with angles 0, 90, 45 and -45. linePosition is
// the middle cell of the line, so the row y = 2 gives (1, 2).
struct LineCase {
    const char* name;
    std::vector<Move> moves; // player 1 first, alternating
    std::string winner;
    int direction;
    glm::vec2 linePosition; // the win line's local position on the board
    float lineAngle;        // degrees about z
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already is a test class, so the parameter comes in through WithParamInterface rather
// than a second test base.
class Lines : public TicTacToeMatch, public ::testing::WithParamInterface<LineCase> {};

// No frame runs between the moves, so the turn has to change inside the placing call: even indices
// belong to player 1, odd ones to player 2. The checks before each move also demand that a case
// completes no line until its last move.
TEST_P(Lines, WinWithTheLineTheCellCompletesFirst) {
    const LineCase& c = GetParam();
    Begin(true);
    for (size_t i = 0; i < c.moves.size(); ++i) {
        EXPECT_FALSE(system->isEndGame) << "ended before move " << i;
        EXPECT_EQ(system->isPlayer1Turn, i % 2 == 0 ? 1 : 2);
        system->SpawPoolOXAndCheck(static_cast<float>(c.moves[i].x),
                                   static_cast<float>(c.moves[i].y));
    }
    EXPECT_TRUE(system->isEndGame);
    EXPECT_EQ(system->isPlayer1Turn, c.winner == "P1" ? 1 : 2) << "the winner keeps the turn";
    // The result waits for the win line.
    world().Frame(shell_test::kFrame);
    // One frame after the last piece the match has ended but the shell has heard nothing yet.
    EXPECT_TRUE(Results().empty());
    Run(kSettle);
    EXPECT_EQ(Results(), std::vector<std::string>{c.winner});

    TicTacToeWinline* line = TicTacToeWinline::Instance();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->currentId, c.direction);
    const engine::Transform& t = line->transform();
    EXPECT_NEAR(t.localPosition().x, c.linePosition.x, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, c.linePosition.y, 1e-5f);
    const float angle = t.localEulerAngles().z;
    // Compares angles modulo a full turn. If the transform reports -45 as 315, the difference is
    // 360 and the remainder is 0.
    EXPECT_NEAR(std::remainder(angle - c.lineAngle, 360.0f), 0.0f, 1e-3f);
    EXPECT_EQ(t.localScale(), TicTacToeWinline::kGrownScale);
}

// In a nine-move case player 1 has the first, third, fifth, seventh and ninth moves. In
// NinthMainDiagonalBeforeColumn that is (1,1), (2,2), (0,1), (0,2) and then (0,0), which completes
// both the main diagonal and the column x = 0, so code 2 is expected. The lambda turns names into
// test suffixes, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EightLinesAndDoubles, Lines,
    ::testing::Values(
        LineCase{"RowY0", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, "P1", 0, {1, 0}, 0},
        LineCase{"RowY1", {{0, 1}, {0, 0}, {1, 1}, {0, 2}, {2, 1}}, "P1", 0, {1, 1}, 0},
        LineCase{"RowY2", {{0, 2}, {0, 0}, {1, 2}, {0, 1}, {2, 2}}, "P1", 0, {1, 2}, 0},
        LineCase{"ColumnX0", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, "P1", 1, {0, 1}, 90},
        LineCase{"ColumnX1", {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}, "P1", 1, {1, 1}, 90},
        LineCase{"ColumnX2", {{2, 0}, {0, 0}, {2, 1}, {0, 1}, {2, 2}}, "P1", 1, {2, 1}, 90},
        LineCase{"MainDiagonal", {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 2}}, "P1", 2, {1, 1}, 45},
        LineCase{"AntiDiagonal", {{2, 0}, {0, 0}, {1, 1}, {1, 0}, {0, 2}}, "P1", 3, {1, 1}, -45},
        LineCase{
            "PlayerTwoRow", {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 2}, {2, 1}}, "P2", 0, {1, 1}, 0},
        // The ninth piece completing two lines: the first in the order main
        // diagonal, anti-diagonal, constant x, constant y is drawn.
        LineCase{"NinthMainDiagonalBeforeColumn",
                 {{1, 1}, {1, 0}, {2, 2}, {2, 0}, {0, 1}, {1, 2}, {0, 2}, {2, 1}, {0, 0}},
                 "P1",
                 2,
                 {1, 1},
                 45},
        LineCase{"NinthCentreBothDiagonals",
                 {{0, 0}, {1, 0}, {2, 2}, {0, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {1, 1}},
                 "P1",
                 2,
                 {1, 1},
                 45},
        LineCase{"NinthAntiDiagonalBeforeRow",
                 {{1, 1}, {2, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 0}, {2, 1}, {2, 0}},
                 "P1",
                 3,
                 {1, 1},
                 -45},
        LineCase{"NinthColumnBeforeRow",
                 {{1, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 0}},
                 "P1",
                 1,
                 {1, 1},
                 90}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

class Rules : public TicTacToeMatch {};

// Player 1 ends with (0,0), (2,2), (2,1), (0,2) and (1,0), which hold no full line. The result is
// read before any frame runs, and again after the settling time to show that it is not sent twice
// and that the win line stays at zero scale.
TEST_F(Rules, NinthPieceWithoutALineIsADrawAtOnce) {
    Begin(true);
    const std::vector<Move> moves{{0, 0}, {1, 1}, {2, 2}, {0, 1}, {2, 1},
                                  {2, 0}, {0, 2}, {1, 2}, {1, 0}};
    for (const Move& m : moves)
        system->SpawPoolOXAndCheck(static_cast<float>(m.x), static_cast<float>(m.y));
    EXPECT_TRUE(system->isEndGame);
    EXPECT_EQ(Results(), std::vector<std::string>{"Peace"}) << "no wait for a draw";
    EXPECT_EQ(system->isPlayer1Turn, 1) << "the last mover keeps the turn";
    Run(kSettle);
    EXPECT_EQ(TicTacToeWinline::Instance()->transform().localScale().x, 0.0f);
    EXPECT_EQ(Results(), std::vector<std::string>{"Peace"});
}

TEST_F(Rules, PlacementsAfterTheEndChangeNothing) {
    Begin(true);
    for (const Move& m : std::vector<Move>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}})
        system->SpawPoolOXAndCheck(static_cast<float>(m.x), static_cast<float>(m.y));
    ASSERT_TRUE(system->isEndGame);
    // The cell (2,2) is still free, so the ended match is the sole reason for refusing this piece.
    system->SpawPoolOXAndCheck(2, 2);
    EXPECT_EQ(system->countPool, 5);
    EXPECT_EQ(system->PoolStoreMatrix[2][2], 0);
    // After the hand-over the winner's cells are live again; a tap marks the cell
    // but places nothing.
    Run(kSettle);
    Tap(2, 2);
    EXPECT_EQ(system->countPool, 5);
    EXPECT_EQ(Pieces("PoolX") + Pieces("PoolO"), 5);
    EXPECT_EQ(Results(), std::vector<std::string>{"P1"});
}

TEST_F(Rules, BadPlacementsAreLoggedAndIgnored) {
    Begin(true);
    system->SpawPoolOXAndCheck(1, 1);
    // A taken cell, x too large, x negative, y too large, and not-a-number. The last needs
    // catching while still a float, because converting it to an integer is undefined in C++.
    for (glm::vec2 bad : {glm::vec2(1, 1), glm::vec2(3, 0), glm::vec2(-1, 2), glm::vec2(0, 7),
                          glm::vec2(std::nanf(""), 0)}) {
        SCOPED_TRACE(testing::Message() << bad.x << ", " << bad.y);
        // Cleared for each placement so that the warning found below belongs to this one.
        log().Clear();
        system->SpawPoolOXAndCheck(bad.x, bad.y);
        EXPECT_EQ(system->countPool, 1);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "TicTacToe: a placement"));
    }
    // The refused placements neither overwrite the first mark nor use up player 2's turn.
    EXPECT_EQ(system->PoolStoreMatrix[1][1], 1);
    EXPECT_EQ(system->isPlayer1Turn, 2);
}

TEST_F(Rules, TapsPlaceTheMoversMarkAndTheTurnPassesAfterASecond) {
    Begin(true);
    ASSERT_TRUE(WaitForTurn(1));
    EXPECT_EQ(turns, std::vector<GamePlayer>{GamePlayer::P1});
    Tap(1, 1);
    EXPECT_EQ(system->PoolStoreMatrix[1][1], 1);
    EXPECT_EQ(Pieces("PoolX"), 1);
    auto* brain = QuovTicTacToeBrain::Instance();
    // The two boards code player 2 differently: the game's matrix stores 2 where the search board
    // stores -1. Player 1 is 1 in both.
    EXPECT_EQ(brain->Board().Matrix[1][1], 1) << "the search board follows the game";
    EXPECT_FALSE(system->canTouch);

    // Nothing can be placed until the hand-over, about 1.1 s later.
    const double placedAt = world().clock().time;
    // This tap falls in the locked period. The frames it takes count towards the wait measured
    // below, since placedAt was read before it.
    Tap(0, 0);
    EXPECT_EQ(system->countPool, 1);
    ASSERT_TRUE(WaitForTurn(2));
    EXPECT_NEAR(world().clock().time - placedAt, 1.13, 0.05);
    EXPECT_EQ(turns.back(), GamePlayer::P2);
    Tap(0, 0);
    EXPECT_EQ(system->PoolStoreMatrix[0][0], 2);
    EXPECT_EQ(brain->Board().Matrix[0][0], -1);
    EXPECT_EQ(Pieces("PoolO"), 1);
}

// All cases share one match, with a single X on the board and player 2 to move, so each must leave
// that state as it found it. Any time scale changed or finger pressed is put back before the next
// case starts.
TEST_F(Rules, TapsThatMustNotPlaceAnything) {
    struct Case {
        const char* name;
        std::function<void(TicTacToeMatch&)> act;
    };
    Begin(true);
    ASSERT_TRUE(WaitForTurn(1));
    Tap(1, 1);
    ASSERT_TRUE(WaitForTurn(2));
    const std::vector<Case> cases{
        {"the taken cell", [this](TicTacToeMatch&) { Tap(1, 1); }},
        {"while paused",
         [this](TicTacToeMatch&) {
             engine::Time::setTimeScale(0.0f);
             Tap(2, 2);
             engine::Time::setTimeScale(1.0f);
         }},
        {"under a slowed notice",
         [this](TicTacToeMatch&) {
             engine::Time::setTimeScale(0.1f);
             Tap(2, 2);
             engine::Time::setTimeScale(1.0f);
         }},
        {"a second finger",
         [this](TicTacToeMatch&) {
             // Finger 0 is held near the bottom edge of the screen while finger 1 taps a free
             // cell, and is released afterwards.
             world().input().Push({0, engine::PointerEvent::Down, glm::vec2(540, 40)});
             world().Frame(shell_test::kFrame);
             Tap(2, 2, 1);
             world().input().Push({0, engine::PointerEvent::Up, glm::vec2(540, 40)});
             world().Frame(shell_test::kFrame);
         }},
        {"a finger dragged onto the cell",
         [this](TicTacToeMatch&) {
             // The press begins away from the cell, and even a release on the cell must not count
             // as a tap. A frame runs after each event so that the game sees them one at a time.
             world().input().Push({0, engine::PointerEvent::Down, glm::vec2(540, 40)});
             world().Frame(shell_test::kFrame);
             world().input().Push({0, engine::PointerEvent::Move, ScreenOf(2, 2)});
             world().Frame(shell_test::kFrame);
             world().input().Push({0, engine::PointerEvent::Up, ScreenOf(2, 2)});
             world().Frame(shell_test::kFrame);
         }},
        {"above the board", [this](TicTacToeMatch&) { Tap(1, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*this);
        EXPECT_EQ(system->countPool, 1);
        EXPECT_TRUE(system->canTouch);
    }
    // Most cases aimed at this cell, so a plain tap must work here to prove that they failed for
    // their own reasons.
    Tap(2, 2);
    EXPECT_EQ(system->PoolStoreMatrix[2][2], 2) << "the same cell still takes a plain tap";
}

} // namespace
} // namespace ttt_test
