// Whole matches: who opens across a run, the bot opening when player 2 starts, a
// match against the bot to its result, the authored record, and a picture.
#include "tic_tac_toe_fixture.h"

#include "engine/render/render_system.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

#include <random>

namespace ttt_test {
namespace {

// Plays matches through the fixture and checks what they leave behind. Two tests drive a booted
// shell by pointer taps and simulated frames, reading results from its event journal. The other
// two need no shell: one reads a config record, the other builds the game in a bare world and
// takes a screenshot. The static fistPlayer outlives a match, so the fixture and the picture test
// set it back to 1.
class Match : public TicTacToeMatch {};

TEST_F(Match, FirstPlayerAlternatesAcrossMatchesAndPlayerTwoOpensForTheBot) {
    struct Round {
        bool pvsP;
        int first;
    };
    // The order matters because the opener carries over from one Begin to the next: 1, then 2,
    // then 1. The bot match has to be the second row for player 2 to be the opener.
    const std::vector<Round> rounds{{true, 1}, {false, 2}, {true, 1}};
    for (size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i + 1));
        Begin(rounds[i].pvsP, BotState::Normal);
        EXPECT_EQ(system->isPlayer1Turn, rounds[i].first);
        auto* brain = QuovTicTacToeBrain::Instance();
        ASSERT_NE(brain, nullptr);
        EXPECT_FALSE(brain->Board().isCanMove() == false) << "a new match starts on an empty board";
        if (!rounds[i].pvsP) {
            EXPECT_EQ(brain->depth, 7);
            // The bot's first O lands 1.1 s + 1.25 s after the count.
            ASSERT_TRUE(RunUntil([&] { return system->countPool == 1; }, 4.0f));
            EXPECT_NEAR(world().clock().time - countdownOver, 2.38, 0.05);
            EXPECT_EQ(Pieces("PoolO"), 1);
            // Begin clears the journal and this is read before the next hand-over, so P2 is the
            // single entry.
            EXPECT_EQ(turns, std::vector<GamePlayer>{GamePlayer::P2});
            ASSERT_TRUE(WaitForTurn(1));
        } else {
            ASSERT_TRUE(WaitForTurn(rounds[i].first));
        }
    }
}

// Started the way a card tap starts it: loading bar, arrival, count, play.
TEST_F(Match, AgainstTheHardBotToAResult) {
    world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
        BuildTicTacToe(w, root, TicTacToeConfig{});
    });
    Start(1, false, BotState::Hard);
    ASSERT_TRUE(RunUntil([] { return TicTacToeSystem::Instance() != nullptr; }, 5.0f));
    // Begin is not used here, so system must be set by hand before Tap and Pieces read it.
    system = TicTacToeSystem::Instance();
    EXPECT_EQ(QuovTicTacToeBrain::Instance()->depth, 9);
    // A fixed seed gives the same series of picks on each run, so a failure can be repeated.
    std::mt19937 pick(11);
    int taps = 0;
    // Player 1 taps a random free cell whenever it may; the bot answers.
    const bool ended = RunUntil(
        [&] {
            if (!Results().empty())
                return true;
            // The isEndGame test stops taps between a winning piece and its delayed result. It
            // also keeps the list of free cells from being empty at the modulo below, since a
            // ninth piece ends the match.
            if (system->canTouch && system->isPlayer1Turn == 1 && !system->isEndGame) {
                std::vector<Move> free;
                for (int x = 0; x < 3; ++x)
                    for (int y = 0; y < 3; ++y)
                        if (system->PoolStoreMatrix[x][y] == 0)
                            free.push_back({x, y});
                const Move m = free[pick() % free.size()];
                Tap(m.x, m.y);
                ++taps;
            }
            return false;
        },
        60.0f);
    ASSERT_TRUE(ended);
    const std::vector<std::string> results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], "P1") << "the hard bot never loses to random taps";
    EXPECT_GE(taps, 2);
    EXPECT_EQ(Pieces("PoolX") + Pieces("PoolO"), system->countPool);
    // Equality shows that each counted tap placed exactly one X.
    EXPECT_EQ(Pieces("PoolX"), taps);
    EXPECT_EQ(ReportLines("match-start"),
              std::vector<std::string>{"match-start game=1 name=Test Duel rival=bot level=hard"});
    const auto ends = ReportLines("match-end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find("winner=" + results[0]), std::string::npos);
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST(TicTacToeConfigRecord, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const TicTacToeConfig defaults;
    // Five fields are unusable: a negative size, a string for a number, a colour channel of 256, a
    // single number as the start scale, and a sound with no clip. Each costs one warning, hence
    // the count of 5, while boardCenter and oDiameter are still taken from the same record.
    const auto c =
        TicTacToeConfig::FromRecord(engine::RecordReader("TicTacToe", nlohmann::json::parse(R"({
        "cameraSize": -3, "cellSize": "big", "xColor": [256, 0, 0, 255], "boardCenter": [0, 1],
        "winLineStartScale": 0.3, "sounds": [{"name": "Bolla1"}], "oDiameter": 0.6})")));
    EXPECT_EQ(c.cameraSize, defaults.cameraSize);
    EXPECT_EQ(c.cellSize, defaults.cellSize);
    EXPECT_EQ(c.xColor, defaults.xColor);
    EXPECT_EQ(c.winLineStartScale, defaults.winLineStartScale);
    EXPECT_EQ(c.sounds.size(), defaults.sounds.size());
    EXPECT_EQ(c.boardCenter, glm::vec2(0, 1));
    EXPECT_EQ(c.oDiameter, 0.6f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);

    // Without this the five earlier warnings would still be in the capture.
    log.Clear();
    const auto notObject =
        TicTacToeConfig::FromRecord(engine::RecordReader("TicTacToe", nlohmann::json::array()));
    EXPECT_EQ(notObject.cellSize, defaults.cellSize);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not an object"));
    engine::Log::SetEcho(true);
}

// The game in play, without the shell's panels in front: a few marks and the
// grown win line, written to /tmp/ttt.png.
TEST(TicTacToePicture, BoardWithPiecesAndTheWinLine) {
    engine::Log::SetEcho(false);
    engine::World world;
    auto& render = engine::RenderSystem::Install(world);
    render.screenshotSize = {540, 960};
    engine::Object* root = world.CreateObject("TicTacToe");
    TicTacToeSystem::fistPlayer = 1;
    BuildTicTacToe(world, *root, TicTacToeConfig{});
    world.Frame(1.0f / 60);
    TicTacToeSystem* system = TicTacToeSystem::Instance();
    ASSERT_NE(system, nullptr);
    system->IsPvP = true;
    system->SetStart();
    // Player 1 gets the first, third, fifth and seventh moves, so (2,2) completes the main
    // diagonal after (0,0) and (1,1). The 150 frames that follow are 2.5 seconds, enough for the
    // line to reach its full scale.
    for (const Move& m : std::vector<Move>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {0, 2}, {2, 0}, {2, 2}})
        system->SpawPoolOXAndCheck(static_cast<float>(m.x), static_cast<float>(m.y));
    for (int i = 0; i < 150; ++i)
        world.Frame(1.0f / 60);
    EXPECT_EQ(TicTacToeWinline::Instance()->transform().localScale(),
              TicTacToeWinline::kGrownScale);
    EXPECT_TRUE(render.Screenshot(world, "/tmp/ttt.png"));
    TicTacToeSystem::fistPlayer = 1;
    engine::Log::SetEcho(true);
}

} // namespace
} // namespace ttt_test
