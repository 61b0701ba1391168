/*
 * Plays a simultaneous rock-paper-scissors duel through the fixture's button presses, then checks
 * the bot's odds and the config record on their own. A turn runs from a press to the side's
 * Result, the reveal, the judged score and a later report to the score bar, and different tests
 * stop at different stages. The beat table is tested both as a plain function and through pressed
 * turns. The odds tests skip the turn flow: they set red's Result directly and ask the bot for
 * thousands of seeded picks.
 */
#include "rps_a_fixture.h"

#include "games/common/hand_signs.h"
#include "games/party/rock-paper-scissors-a/rps_config.h"

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"

#include <nlohmann/json.hpp>

#include <array>

namespace rps_a_test {
namespace {

// N stands for no pick. PlayTurn presses only for 0..2, so 3 leaves a side idle, and the
// comparisons with the revealed hands also need Res::None to equal 3.
constexpr int S = games::kScissors, R = games::kRock, P = games::kPaper, N = 3;

// ---- the turn, pressed on the real rows ---------------------------------------

struct TurnCase {
    // The signs to press, then each side's score after that single turn.
    int red, blue;
    int redPoints, bluePoints;
};

class RpsTurns : public RpsWorld, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RpsTurns, PressedSignsScoreAsTheBeatTableSays) {
    const TurnCase c = GetParam();
    Open(true);
    PlayTurn(c.red, c.blue);
    // PlayTurn copied these hands one frame after the turn entered its End state, before it was
    // counted as judged.
    EXPECT_EQ(shown.first, c.red);
    EXPECT_EQ(shown.second, c.blue);
    EXPECT_EQ(rps->Score1, c.redPoints);
    EXPECT_EQ(rps->Score2, c.bluePoints);
}

// Covers wins for either side, a draw of equal signs, and an idle side. An idle side loses to any
// sign, while two idle sides score nothing.
INSTANTIATE_TEST_SUITE_P(RockPaperScissors, RpsTurns,
                         ::testing::Values(TurnCase{R, S, 1, 0}, TurnCase{S, P, 1, 0},
                                           TurnCase{P, R, 1, 0}, TurnCase{P, P, 0, 0},
                                           TurnCase{S, R, 0, 1}, TurnCase{N, R, 0, 1},
                                           TurnCase{P, N, 1, 0}, TurnCase{N, N, 0, 0}));

// Every pair of picks (no pick as 3), both ways round.
TEST(RpsBeatTable, EachSignBeatsTheOneBeforeItAndNoPickLoses) {
    // Rows are red's pick and columns blue's: want[0][1] is 2, since scissors lose to rock.
    const int want[4][4] = {
        // blue: S  R  P  N     (1 red, 2 blue, 0 draw)
        {0, 2, 1, 1}, // red S
        {1, 0, 2, 1}, // red R
        {2, 1, 0, 1}, // red P
        {2, 2, 2, 0}, // red N
    };
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(testing::Message() << a << " vs " << b);
            EXPECT_EQ(static_cast<int>(games::SignDuel(a, b)), want[a][b]);
            // Swapping the sides swaps the winner: 3 - 1 = 2 and 3 - 2 = 1. A draw stays 0 and is
            // handled apart, because 3 - 0 is no result.
            const int mirrored = want[a][b] == 0 ? 0 : 3 - want[a][b];
            EXPECT_EQ(static_cast<int>(games::SignDuel(b, a)), mirrored);
        }
}

TEST_F(RpsWorld, APressWhileTheRowIsLockedKeepsThePick) {
    Open(true);
    ASSERT_TRUE(WaitForPicks(0));
    Press(false, R);
    // Waiting for the lock makes sure the second press comes too late; before it, paper could
    // rightly replace rock.
    ASSERT_TRUE(RunUntil([&] { return !Unlocked(false); }, 4.0f));
    Press(false, P);
    EXPECT_EQ(Side(false)->Result, R);
    EXPECT_TRUE(Side(false)->ButtonBar->isLock());
    ASSERT_TRUE(RunUntil([&] { return rps->turns() == 1; }, 3.0f));
    EXPECT_EQ(rps->Score1, 1); // blue picked nothing
}

TEST_F(RpsWorld, TheRowsStayLockedUntilTheFirstTurn) {
    Open(true);
    ASSERT_FALSE(rps->IsPlayingState()); // the shell still counts
    Press(false, R);
    EXPECT_TRUE(Side(false)->ButtonBar->isLock());
    EXPECT_EQ(Side(false)->Result, Res::None);
    // Shows that the lock does lift later, so the earlier checks do not pass on a row that never
    // opens.
    EXPECT_TRUE(WaitForPicks(0));
}

// A draw once made the next turn's empty hand a rock: it stays no pick.
TEST_F(RpsWorld, AfterADrawAPlayerWhoPicksNothingHasNoPick) {
    Open(true);
    PlayTurn(R, R);
    ASSERT_EQ(rps->Score1 + rps->Score2, 0);
    // Scissors is the sign that tells the cases apart: a leftover rock would beat it and score for
    // red, while no pick loses and scores for blue.
    PlayTurn(N, S);
    EXPECT_EQ(shown.first, Res::None);
    EXPECT_EQ(rps->Score2, 1);
    EXPECT_EQ(rps->Score1, 0);
}

// ---- the match ----------------------------------------------------------------

TEST_F(RpsWorld, FirstToThreeWinsAlsoInTheShorterMatch) {
    Open(true, BotState::Easy, /*reduce=*/true);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        // Checked before each turn, so a match that ended after one or two points would fail here.
        EXPECT_TRUE(results.empty());
        PlayTurn(P, R);
    }
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 4.0f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
    EXPECT_EQ(rps->Score1, 3);
    EXPECT_EQ(Reported(GamePlayer::P1), 3);
}

TEST_F(RpsWorld, TheBarHearsAPointWellAfterTheReveal) {
    Open(true);
    PlayTurn(R, S);
    // The list may already hold entries, so the test compares growth and not an absolute size. The
    // two runs then bracket the delay: 1.0 s falls short of 1.4 s, and 1.6 s in total is past it.
    const std::size_t before = scores.size();
    Run(1.0f); // judged 0.5 s after the reveal, reported 1.4 s after that
    EXPECT_EQ(scores.size(), before);
    Run(0.6f);
    ASSERT_EQ(scores.size(), before + 1);
    EXPECT_EQ(scores.back().player, GamePlayer::P1);
    EXPECT_EQ(scores.back().score, 1);
    EXPECT_TRUE(scores.back().isNoti);
}

TEST_F(RpsWorld, TheBotsWinIsARevivedOfferThenItsPointsGoBackToNothing) {
    Open(false, BotState::Hard);
    ASSERT_TRUE(rps->com);
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn(N, N); // red picks nothing: the bot takes every turn
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 3.0f));
    ASSERT_EQ(offers.size(), 1u);
    // Losing to the bot brings up the revival offer first; no result may be sent while the offer
    // is open.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(rps->Score2, 3);
    Popup()->OnRevivalSuccess();
    Run(0.1f);
    EXPECT_EQ(rps->Score2, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_TRUE(WaitForPicks(rps->turns()));
}

TEST_F(RpsWorld, ABotMatchOfSeededFingersEndsAtEachLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        // All three levels share one fixture, so the previous game, its results and its offers
        // must go before the next one opens.
        if (game)
            world().Destroy(game);
        results.clear();
        offers.clear();
        // Seeded before Open, so draws made while the game starts are repeatable too.
        engine::Random::SeedAll(7);
        Open(false, level);
        // The area stops at y = 959, the lower half of a 1920-high screen, so the fingers play
        // only red's side.
        engine::Monkey monkey(3, {{{0, 0}, {1080, 959}}});
        PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        monkey.ReleaseAll(world().input());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0] == GamePlayer::P1 || results[0] == GamePlayer::P2);
        // The manager outlives the destroyed game, so its state is put back by hand for the next
        // level.
        manager->gameState = GameState::START;
    }
}

// ---- the bot's odds -----------------------------------------------------------

struct OddsCase {
    BotState level;
    // Seen from the bot: Easy wins 0.2 and loses 0.4, which leaves 0.4 for draws.
    double beats, loses; // the rest draws
};

class RpsBotOdds : public RpsWorld, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(RpsBotOdds, ItBeatsRedsPickAtItsLevelsRateOverSeededTurns) {
    const OddsCase c = GetParam();
    Open(false, c.level);
    RPS_ComputerController* bot = rps->Computer.get();
    ASSERT_NE(bot, nullptr);
    engine::Random::SeedAll(5);
    // With 20000 draws the standard deviation of a rate is at most about 0.0035, so the tolerance
    // of 0.015 is over four of them.
    constexpr int kTurns = 20000;
    for (int red = 0; red < 3; ++red) {
        SCOPED_TRACE(red);
        Side(false)->Result = static_cast<Res>(red);
        std::array<int, 3> n{};
        for (int i = 0; i < kTurns; ++i) {
            const int pick = bot->RandomResult();
            ASSERT_GE(pick, 0);
            ASSERT_LE(pick, 2);
            // Red is the first argument, so outcome 2 is a win for the bot and 1 a loss. That is
            // why n[2] is held against beats below.
            ++n[static_cast<std::size_t>(games::SignDuel(red, pick))];
        }
        EXPECT_NEAR(n[2] / double(kTurns), c.beats, 0.015);
        EXPECT_NEAR(n[1] / double(kTurns), c.loses, 0.015);
    }
    // With no pick to answer, every sign is as likely.
    Side(false)->Result = Res::None;
    std::array<int, 3> n{};
    for (int i = 0; i < kTurns; ++i)
        ++n[static_cast<std::size_t>(bot->RandomResult())];
    for (int k : n)
        EXPECT_NEAR(k / double(kTurns), 1.0 / 3.0, 0.015);
}

INSTANTIATE_TEST_SUITE_P(Levels, RpsBotOdds,
                         ::testing::Values(OddsCase{BotState::Easy, 0.2, 0.4},
                                           OddsCase{BotState::Normal, 0.4, 0.3},
                                           OddsCase{BotState::Hard, 0.8, 0.1}));

// ---- the count ----------------------------------------------------------------

TEST_F(RpsWorld, ItAddsItsCountHandlerBesideOthersAndRemovesOnlyItsOwn) {
    int others = 0;
    // Added before the game opens, so it is already there when the game adds its own handler and
    // later removes it. A count of exactly 1 shows it survived and ran once.
    manager->OnEndCountdown.Add([&] { ++others; });
    Open(true);
    world().Destroy(game);
    Run(5.0f); // the count ends after the game left
    EXPECT_EQ(others, 1);
    EXPECT_EQ(Brimo::RPS_GameController::Instance(), nullptr);
}

// ---- the authored record ------------------------------------------------------

TEST(RpsConfigRecord, OddValuesKeepTheirDefaultsWithALogLine) {
    const RockPaperScissorsConfig d;
    // Two rates are one short of the three levels, and 1.5 is above 1. In both cases the list is
    // compared with the default as a whole.
    const char* cases[] = {
        R"({"winScore": 0})",     R"({"winRates": [0.2, 0.4]})", R"({"winRates": [0.2, 0.4, 1.5]})",
        R"({"timePerTurn": -1})", R"({"countClip": ""})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        engine::LogCapture log;
        const auto c = RockPaperScissorsConfig::FromRecord(
            engine::RecordReader("RockPaperScissors", nlohmann::json::parse(json)));
        EXPECT_EQ(c.winScore, d.winScore);
        EXPECT_EQ(c.winRates, d.winRates);
        EXPECT_EQ(c.timePerTurn, d.timePerTurn);
        EXPECT_EQ(c.countClip, d.countClip);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

} // namespace
} // namespace rps_a_test
