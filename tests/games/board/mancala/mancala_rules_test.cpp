// The rules on the real board: where a move's last ball goes, free moves,
// captures, the end sweep and its result, the pits a player may tap, and the
// bot's pick.
#include "mancala_fixture.h"

#include "engine/render/world_text.h"

namespace mancala_test {
namespace {

class MancalaRules : public MancalaMatch {};

// Red moves one pit of an arranged board; the table says where the balls end.
TEST_F(MancalaRules, SowingSkipsTheOpponentsStoreAndDecidesFreeMovesAndCaptures) {
    struct Case {
        const char* name;
        std::array<int, 12> counts; // red's six, blue's six, in sowing order
        int slot;                   // red's pit played
        int redStore, blueStore;    // held afterwards
        bool redAgain;              // red keeps the turn
        std::array<int, 12> after;
    };
    const std::vector<Case> cases{
        {"a last ball in the own store is a free move",
         {1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1},
         3,
         1,
         0,
         true,
         {1, 1, 1, 0, 2, 2, 1, 1, 1, 1, 1, 1}},
        {"an own empty pit facing balls captures both",
         {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1},
         0,
         5,
         0,
         false,
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"an own empty pit facing an empty pit keeps the ball",
         {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
         0,
         0,
         0,
         false,
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"the opponent's store is passed over",
         {1, 1, 1, 1, 1, 8, 1, 1, 1, 1, 1, 1},
         5,
         1,
         0,
         false,
         {2, 1, 1, 1, 1, 0, 2, 2, 2, 2, 2, 2}},
        {"thirteen balls come back to their emptied pit and capture",
         {13, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         0,
         1 + 3 + 1,
         0,
         false,
         {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(true);
        Arrange(c.counts);
        const int redBefore = game->redPlayerScore;
        ASSERT_TRUE(Play(RedPit(c.slot)));
        EXPECT_EQ(StoreHeld(Red()), c.redStore);
        EXPECT_EQ(StoreHeld(Blue()), c.blueStore);
        EXPECT_EQ(game->redPlayerScore - redBefore, c.redStore);
        EXPECT_EQ(Reported(GamePlayer::P1), game->redPlayerScore);
        EXPECT_EQ(MancalaBoard::IsRed(), c.redAgain);
        for (int k = 0; k < 12; ++k) {
            MancalaHole& pit = k < 6 ? RedPit(k) : BluePit(k - 6);
            EXPECT_EQ(pit.numOfBall(), c.after[static_cast<std::size_t>(k)]) << "place " << k;
            EXPECT_EQ(static_cast<int>(pit.balls.size()), pit.numOfBall()) << "place " << k;
        }
        world().Destroy(board->object().parent());
        world().Frame(games_test::kFrame);
        results.clear();
    }
}

// A move that empties one side ends the match: the sweep, then the result.
TEST_F(MancalaRules, TheEndSweepFillsEachStoreAndEqualStoresArePeace) {
    struct Case {
        std::array<int, 12> counts;
        int slot;
        GamePlayer winner;
        int red, blue;
    };
    const std::vector<Case> cases{
        {{0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}, 5, GamePlayer::Peace, 1, 1},
        {{0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1, 0}, 5, GamePlayer::P2, 1, 3},
        {{0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1}, 4, GamePlayer::P1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("winner " + std::string(Brimo::ToString(c.winner)));
        Begin(true);
        Arrange(c.counts);
        board->OnHoleClicked(&RedPit(c.slot), true);
        // After a free move the mover plays his first pit that holds balls.
        for (int turns = 0; turns < 4 && results.empty(); ++turns) {
            RunUntil([&] { return !results.empty() || board->canTouch; }, 20.0f);
            if (!results.empty())
                break;
            for (MancalaHole* pit : (MancalaBoard::IsRed() ? Red() : Blue()).holes)
                if (pit->numOfBall() > 0) {
                    board->OnHoleClicked(pit, true);
                    break;
                }
        }
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 20.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{c.winner});
        EXPECT_EQ(Reported(GamePlayer::P1), c.red);
        EXPECT_EQ(Reported(GamePlayer::P2), c.blue);
        world().Destroy(board->object().parent());
        world().Frame(games_test::kFrame);
        results.clear();
        scores.clear();
    }
}

TEST_F(MancalaRules, EachPitShowsAsManyBallsAsItsLabelAtEveryLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Begin(false, level);
        const int expected = level == BotState::Easy ? 3 : 4;
        int inPlay = 0;
        for (auto& h : board->balls)
            inPlay += h.get()->object().activeInHierarchy();
        EXPECT_EQ(inPlay, 12 * expected);
        for (MancalaHole* pit : board->_holes) {
            EXPECT_EQ(pit->numOfBall(), expected);
            EXPECT_EQ(pit->ballNumText.get()->text, std::to_string(expected));
            int shown = 0;
            for (engine::Object* child : pit->innerPos.get()->children())
                shown += child->activeSelf() && child->GetComponent<MancalaBall>() != nullptr;
            EXPECT_EQ(shown, expected);
        }
        world().Destroy(board->object().parent());
        world().Frame(games_test::kFrame);
    }
}

// Two players: once red's move passes the turn, red's pits take no tap, also
// after the camera has turned while blue's panel is still up.
TEST_F(MancalaRules, TheMoversPitsAreBlockedFromTheStartOfTheTurnChange) {
    Begin(true);
    ASSERT_TRUE(RunUntil([&] { return RedPit(0).Playable(); }, 5.0f));
    TapAt(ScreenOf(RedPit(0)));
    ASSERT_NE(board->currentHole, nullptr) << "red's tap starts the move";
    ASSERT_TRUE(RunUntil([] { return !MancalaBoard::IsRed(); }, 10.0f));
    for (MancalaHole* pit : Red().holes)
        EXPECT_FALSE(pit->Playable());
    // Touch is back with the camera; a selection of red's pit starts nothing.
    ASSERT_TRUE(RunUntil([&] { return board->canTouch; }, 2.0f));
    const int before = RedPit(1).numOfBall();
    RedPit(1).OnHoleClicked();
    EXPECT_EQ(board->currentHole, nullptr);
    EXPECT_EQ(RedPit(1).numOfBall(), before);
    ASSERT_TRUE(RunUntil([&] { return BluePit(0).Playable(); }, 3.0f));
    TapAt(ScreenOf(BluePit(0)));
    EXPECT_EQ(board->currentHole, &BluePit(0));
}

// A tap anywhere in a pit's cell of the board selects that pit; off the board
// or on a store, none.
TEST_F(MancalaRules, ATapSelectsThePitWhoseCellHoldsIt) {
    Begin(true);
    MancalaHole& pit = RedPit(2);
    const glm::vec2 at(pit.transform().position());
    const glm::vec2 half = board->tapHalf;
    struct Case {
        const char* name;
        glm::vec2 offset;
        MancalaHole* expected;
    };
    const std::vector<Case> cases{
        {"the pit itself", {0, 0}, &pit},
        {"its label below it", {0.0f, -half.y * 0.9f}, &pit},
        {"near the next pit's edge", {half.x * 0.9f, 0.0f}, &pit},
        {"the next pit", {2.0f * half.x * 1.05f, 0.0f}, &RedPit(3)},
        {"the facing pit", {0.0f, 2.0f * std::abs(at.y)}, &BluePit(3)},
        {"below the board", {0.0f, -half.y * 1.5f}, nullptr},
        {"red's store", {glm::vec2(Red().bigHole->transform().position()) - at}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board->HoleAt(at + c.offset), c.expected);
    }
}

TEST_F(MancalaRules, TheBotTakesAFreeMoveFirstAndACaptureOverIt) {
    struct Case {
        const char* name;
        std::array<int, 6> blue; // counts in sowing order (indices 5..0)
        std::array<int, 6> red;  // counts by list position (index 0..5)
        int choice;
    };
    const std::vector<Case> cases{
        {"the first legal pit when nothing better", {2, 2, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 5},
        {"a pit that reaches the store", {1, 1, 4, 1, 1, 5}, {4, 4, 4, 4, 4, 4}, 3},
        {"index 0 always reaches it", {1, 1, 1, 1, 1, 7}, {4, 4, 4, 4, 4, 4}, 0},
        {"a capture of more than the first pit holds", {2, 0, 2, 0, 1, 0}, {4, 4, 9, 4, 4, 4}, 1},
        {"no capture when the facing pit is not fuller", {5, 0, 2, 0, 1, 0}, {4, 4, 3, 4, 4, 4}, 5},
    };
    Begin(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, 12> counts{};
        for (int i = 0; i < 6; ++i) {
            counts[static_cast<std::size_t>(i)] = c.red[static_cast<std::size_t>(i)];
            counts[static_cast<std::size_t>(6 + i)] = c.blue[static_cast<std::size_t>(i)];
        }
        Arrange(counts);
        std::vector<MancalaHole*> legal;
        for (MancalaHole* pit : Blue().holes)
            if (pit->numOfBall() > 0)
                legal.push_back(pit);
        EXPECT_EQ(MancalaBoard::GetBestHoleIndexToChoose(legal, Blue().holes, Red().holes),
                  c.choice);
    }
}

} // namespace
} // namespace mancala_test
