// Whole matches on the real template with a scripted player tapping legal pits,
// and the authored record's refusals.
#include "mancala_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <random>

namespace mancala_test {
namespace {

// The tests here drive the game through the fixture's Begin and then let PlayOutByTaps act as the
// player from inside the RunUntil predicate, so checking for the end and making the next move are
// one step. The finished match is judged by cross-checking three records of it: the balls held in
// the stores, the manager's scores and what the shell was told. The record tests feed JSON to
// MancalaConfig and look at its refusal text, and one hands a refused config straight to
// BuildMancala.
class MancalaGame : public MancalaMatch {
protected:
    // Taps a random legal pit of the side to move whenever a person may; the
    // bot (if any) plays blue. Returns the taps made.
    int PlayOutByTaps(bool bothSides, unsigned seed) {
        // A fixed seed with a plain modulo gives the same sequence of picks on each run, so a
        // failing match can be replayed.
        std::mt19937 pick(seed);
        int taps = 0;
        RunUntil(
            [&] {
                if (!results.empty())
                    return true;
                const bool red = MancalaBoard::IsRed();
                // An open board with a current hole already has a move under way, so a tap then
                // would not be a new move. Against the bot, blue's turn only waits here.
                if (!board->canTouch || board->currentHole || (!red && !bothSides))
                    return false;
                std::vector<MancalaHole*> legal;
                for (MancalaHole* pit : (red ? Red() : Blue()).holes)
                    if (pit->Playable() && pit->numOfBall() > 0)
                        legal.push_back(pit);
                // Touch can return before the mover's pits are playable, so an empty list means
                // "try again later", not a finished match. It also keeps the modulo below from
                // dividing by zero.
                if (legal.empty())
                    return false;
                TapAt(ScreenOf(*legal[pick() % legal.size()]));
                // This counts taps sent, not moves the board accepted.
                ++taps;
                return false;
            },
            900.0f);
        return taps;
    }
};

TEST_F(MancalaGame, AgainstTheBotAtEachLevelToAResultWithEveryBallInAStore) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Begin(false, level);
        const int taps = PlayOutByTaps(false, 7);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_GE(taps, 1);
        // Twelve pits hold 3 balls each on Easy (36) and 4 each on Hard (48).
        const int balls = level == BotState::Easy ? 36 : 48;
        EXPECT_EQ(game->redPlayerScore + game->bluePlayerScore, balls);
        EXPECT_EQ(StoreHeld(Red()) + StoreHeld(Blue()), balls);
        EXPECT_EQ(Reported(GamePlayer::P1), game->redPlayerScore);
        EXPECT_EQ(Reported(GamePlayer::P2), game->bluePlayerScore);
        const GamePlayer expected = game->redPlayerScore > game->bluePlayerScore ? GamePlayer::P1
                                    : game->redPlayerScore < game->bluePlayerScore
                                        ? GamePlayer::P2
                                        : GamePlayer::Peace;
        EXPECT_EQ(results[0], expected);
        for (const auto& line : log().lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        // The old board has to go before the next Begin, which finds its board by type. The
        // results are cleared as well, because PlayOutByTaps stops at once when it sees one.
        world().Destroy(board->object().parent());
        world().Frame(games_test::kFrame);
        results.clear();
        scores.clear();
    }
}

TEST_F(MancalaGame, TwoPlayersTappingToAResult) {
    Begin(true);
    EXPECT_FALSE(MancalaGameManager::IsBot);
    EXPECT_GE(PlayOutByTaps(true, 3), 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(game->redPlayerScore + game->bluePlayerScore, 48);
}

TEST(MancalaConfigRecord, AnUnplayableTableIsRefused) {
    engine::Log::SetEcho(false);
    struct Case {
        const char* json;
        bool refused;
    };
    // The index rows each break the set 0 to 5: red names a 6 and leaves out 5, blue names 1 twice
    // and leaves out 0. The last row has a bad radius only, which is not a reason to refuse.
    const std::vector<Case> cases{
        {R"({"clusterOffsets": []})", true},
        {R"({"ballsPerPit": 3})", true},
        {R"({"redIndices": [0, 1, 2, 3, 4, 6]})", true},
        {R"({"blueIndices": [5, 4, 3, 2, 1, 1]})", true},
        {R"({"levels": [{"levelEnum": "Easy", "ballPerHole": 3},
                        {"levelEnum": "Normal", "ballPerHole": 4}]})",
         true},
        {R"({"levels": [{"levelEnum": "Easy", "ballPerHole": 5},
                        {"levelEnum": "Normal", "ballPerHole": 4},
                        {"levelEnum": "Hard", "ballPerHole": 4}]})",
         true},
        {R"({"ballsPerPit": 5, "clusterOffsets": [[0, 0]], "pitRadius": -1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const MancalaConfig got = MancalaConfig::FromRecord(
            engine::RecordReader("Mancala", nlohmann::json::parse(c.json)));
        EXPECT_EQ(!got.refusal.empty(), c.refused) << got.refusal;
        if (!c.refused) {
            EXPECT_EQ(got.ballsPerPit, 5);
            EXPECT_EQ(got.clusterOffsets.size(), 1u);
            // The negative radius is replaced by the default, and that accounts for the single
            // warning expected below.
            EXPECT_EQ(got.pitRadius, MancalaConfig{}.pitRadius);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        }
    }
    engine::Log::SetEcho(true);
}

TEST_F(MancalaGame, ARefusedTableEndsTheMatchWithoutAResultAndALogLine) {
    world().RegisterTemplate("RefusedMancala", [](engine::World& w, engine::Object& root) {
        // The refusal is set by hand, so this exercises how the builder treats a refused config,
        // independent of the record reader.
        MancalaConfig c;
        c.refusal = "'clusterOffsets' gives the stores no cluster";
        BuildMancala(w, root, c);
    });
    Settings(kEntry, false);
    ASSERT_NE(Arrive("RefusedMancala"), nullptr);
    world().Frame(games_test::kFrame);
    // The shell still hears exactly one result, None, so a match that cannot start does end.
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Mancala: the game does not start"));
    EXPECT_EQ(world().FindObjectOfType<MancalaBoard>(), nullptr);
}

TEST_F(MancalaGame, TheAuthoredRecordLoadsWithoutARefusal) {
    const MancalaConfig c = MancalaConfig::Load();
    EXPECT_TRUE(c.refusal.empty()) << c.refusal;
    for (auto level :
         {DataConfig::LevelEnum::Easy, DataConfig::LevelEnum::Normal, DataConfig::LevelEnum::Hard})
        EXPECT_NE(c.levels.GetMancalaGameDataByLevel(level), nullptr);
}

} // namespace
} // namespace mancala_test
