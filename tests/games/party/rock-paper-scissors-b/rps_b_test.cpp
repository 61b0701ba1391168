/*
 * Drives a rock-paper-scissors duel paced by a visible 3-2-1 count, tapping its real buttons in a
 * booted world. PlayTurn presses while the count shows "3", waits for the number of judged turns
 * to rise, keeps both hands and then lets the point land, so scores can be read once it returns.
 * The end of the match is looked for separately, since the third point takes effect only when the
 * next turn starts. The bot's odds come from direct seeded calls, and the config is parsed from
 * records with one bad entry each.
 */
#include "games/match_fixture.h"

#include "games/common/hand_signs.h"
#include "games/party/rock-paper-scissors-b/count_down.h"
#include "games/party/rock-paper-scissors-b/hand_controller.h"
#include "games/party/rock-paper-scissors-b/register.h"
#include "games/party/rock-paper-scissors-b/rock_button.h"
#include "games/party/rock-paper-scissors-b/rps_duel_config.h"
#include "games/party/rock-paper-scissors-b/rps_duel_controller.h"

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"

#include <nlohmann/json.hpp>

#include <array>

namespace rps_b_test {
namespace {

using games_test::kFrame;
constexpr int kEntry = 46;
// No choice is -1 here. PlayTurn presses only for values from 0 up, and the revealed hands are
// compared with the same -1.
constexpr int S = games::kScissors, R = games::kRock, P = games::kPaper, N = -1;

class DuelWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/rock-paper-scissors-b");
        RegisterRockPaperScissorsDuel(world());
    }

    void Open(bool pvsP, BotState level = BotState::Easy) {
        Settings(kEntry, pvsP, level, true);
        // Taken before Arrive, so the times in the count test include the arrival itself.
        shownAt = world().clock().time;
        game = Arrive("RockPaperScissorsDuel");
        ASSERT_NE(game, nullptr);
        duel = Brimo::RPSGameController::Instance();
        ASSERT_NE(duel, nullptr);
    }

    // The choice is used directly as the index into the row, so the buttons must stand in the
    // order of the sign values. Passing N would turn into a huge index and make at() throw.
    void Press(bool top, int choice) {
        RockButtonController* row = top ? duel->Button2.get() : duel->Button1.get();
        auto* b = row->buttons.at(static_cast<std::size_t>(choice)).get();
        const auto c = b->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
        TapAt((c[0] + c[2]) * 0.5f);
    }

    // Waits for the next "3", presses, and runs to the judged turn; the choices
    // as revealed are kept.
    void PlayTurn(int red, int blue) {
        // Read before the wait, so the later check looks for exactly one more judged turn,
        // whichever turn the match is at.
        const int judged = duel->turns();
        ASSERT_TRUE(RunUntil([&] { return CountDown::Instance()->shown() == "3"; }, 6.0f));
        if (red >= 0)
            Press(false, red);
        // Against the bot blue is never pressed, because the bot chooses its own hand.
        if (blue >= 0 && !duel->com)
            Press(true, blue);
        ASSERT_TRUE(RunUntil([&] { return duel->turns() == judged + 1; }, 4.0f));
        shown = {duel->Player1->Result, duel->Player2->Result};
        Run(0.6f); // the point lands 0.5 s after the reveal
    }

    engine::Object* game = nullptr;
    Brimo::RPSGameController* duel = nullptr;
    double shownAt = 0;
    std::pair<int, int> shown{N, N};
};

// ---- the turn count ------------------------------------------------------------

TEST_F(DuelWorld, TheCountShowsThreeTwoOneAStepApartAfterTwoSecondsThenLocks) {
    Open(true);
    struct Mark {
        double at; // seconds after the game was shown
        const char* text;
    };
    // Each mark sits about 0.1 s after a change is due: with "3" at 2.0 s and steps of 0.8 s, "2"
    // comes at 2.8 s and "1" at 3.6 s. The marks at 5.3 s and 5.5 s enclose the start of the
    // second count.
    const Mark marks[] = {{1.9, " "}, {2.1, "3"}, {2.9, "2"}, {3.7, "1"},
                          {4.5, " "}, {5.3, " "}, {5.5, "3"}, {6.3, "2"}};
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        // Compares with the world's clock instead of adding up run times, so overshoot by a frame
        // does not build up from mark to mark.
        RunUntil([&] { return world().clock().time - shownAt >= m.at; }, 10.0f);
        EXPECT_EQ(CountDown::Instance()->shown(), m.text);
    }
    // At 6.3 s the second count is under way, so only the first turn has been judged.
    EXPECT_EQ(duel->turns(), 1);
}

// ---- choices --------------------------------------------------------------------

struct TurnCase {
    // Choices for one turn, with N for none, and the scores expected after it.
    int red, blue;
    int p1, p2;
};

class DuelTurns : public DuelWorld, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DuelTurns, NoChoiceLosesToAnyChoiceAndTheBeatTableDecidesTheRest) {
    const TurnCase c = GetParam();
    Open(true);
    PlayTurn(c.red, c.blue);
    EXPECT_EQ(shown.first, c.red);
    EXPECT_EQ(shown.second, c.blue);
    EXPECT_EQ(duel->ScoreP1, c.p1);
    EXPECT_EQ(duel->ScoreP2, c.p2);
}

INSTANTIATE_TEST_SUITE_P(Choices, DuelTurns,
                         ::testing::Values(TurnCase{N, N, 0, 0}, TurnCase{R, N, 1, 0},
                                           TurnCase{N, P, 0, 1}, TurnCase{R, S, 1, 0},
                                           TurnCase{S, R, 0, 1}, TurnCase{P, P, 0, 0}));

TEST_F(DuelWorld, AChoiceWhileTheCountIsLockedIsIgnored) {
    Open(true);
    PlayTurn(R, N);
    // A blank count is the locked state. Without this check the press below might land in the next
    // count, where a new choice is allowed.
    ASSERT_EQ(CountDown::Instance()->shown(), " ");
    Press(false, P);
    EXPECT_EQ(duel->Player1->Result, R);
}

TEST_F(DuelWorld, EachButtonIsBoundOnceHoweverLongTheMatchRuns) {
    Open(true);
    Run(5.0f);
    for (RockButtonController* row : {duel->Button1.get(), duel->Button2.get()})
        for (const auto& b : row->buttons)
            EXPECT_EQ(b->onClick.Count(), 1u);
}

// ---- the match ------------------------------------------------------------------

TEST_F(DuelWorld, ThirdPointEndsTheMatchAtTheStartOfTheNextTurn) {
    Open(true);
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn(P, R);
    // Three points alone do not end the match; the result has to arrive within the following 1.5
    // s.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 1.5f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
    EXPECT_EQ(Reported(GamePlayer::P1), 3);
    // With two players there is no bot to lose to, so the result comes without a revival offer.
    EXPECT_TRUE(offers.empty());
}

TEST_F(DuelWorld, ABotMatchOfSeededFingersEndsAtEachLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        // The old duel has to be gone before Open, so that Instance() gives the new one.
        if (game)
            world().Destroy(game);
        results.clear();
        engine::Random::SeedAll(9);
        Open(false, level);
        ASSERT_TRUE(duel->com);
        engine::Monkey monkey(4, {{{0, 0}, {1080, 959}}});
        PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        // Lifts fingers still held at the end, so none stays pressed into the next level.
        monkey.ReleaseAll(world().input());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0] == GamePlayer::P1 || results[0] == GamePlayer::P2);
        manager->gameState = GameState::START;
    }
}

// ---- the bot --------------------------------------------------------------------

struct OddsCase {
    BotState level;
    // The chance that the bot answers the known choice on purpose; otherwise it picks one of the
    // three signs at random.
    double smart;
};

class DuelBotOdds : public DuelWorld, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(DuelBotOdds, ItBeatsAKnownChoiceAtItsRatePlusAThirdOfTheRest) {
    const OddsCase c = GetParam();
    Open(false, c.level);
    // Ties the table below to the running duel: the level given to Open must have selected this
    // rate.
    ASSERT_FLOAT_EQ(duel->difficulty, static_cast<float>(c.smart));
    HandComputer* bot = duel->Computer.get();
    engine::Random::SeedAll(3);
    constexpr int kTurns = 30000;
    int beaten = 0;
    for (int i = 0; i < kTurns; ++i) {
        // Puts the hand back to the value a turn begins with, so no pick carries over into the
        // next draw.
        bot->Result = 0;
        bot->RandomResult(duel->difficulty, R);
        beaten += bot->Result == P;
    }
    // A random pick still wins a third of the time, so Hard gives 0.06 + 0.94 / 3 = 0.373 and Easy
    // 0.01 + 0.99 / 3 = 0.34. The levels lie at least 0.013 apart, so the tolerance has to stay
    // this tight.
    EXPECT_NEAR(beaten / double(kTurns), c.smart + (1 - c.smart) / 3, 0.012);
    // Against no choice a smart draw keeps the 0 the turn began with.
    bot->Result = 0;
    // A rate of 1.0 makes the draw a smart one for certain, so the random branch cannot produce
    // the 0 by luck.
    bot->RandomResult(1.0f, N);
    EXPECT_EQ(bot->Result, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DuelBotOdds,
                         ::testing::Values(OddsCase{BotState::Easy, 0.01},
                                           OddsCase{BotState::Normal, 0.04},
                                           OddsCase{BotState::Hard, 0.06}));

// ---- the authored record ------------------------------------------------------

TEST(RpsDuelConfigRecord, OddValuesKeepTheirDefaultsWithALogLine) {
    const RockPaperScissorsDuelConfig d;
    // The bad entries are a list that is too short, a rate above 1, a zero step, an empty clip
    // name and a button side of zero. Each must cost one warning and leave the default.
    const char* cases[] = {R"({"difficulty": [0.1]})", R"({"difficulty": [0.1, 0.2, 2]})",
                           R"({"countStep": 0})", R"({"rotationClip": ""})",
                           R"({"buttonSize": [0, 10]})"};
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        engine::LogCapture log;
        const auto c = RockPaperScissorsDuelConfig::FromRecord(
            engine::RecordReader("RockPaperScissorsDuel", nlohmann::json::parse(json)));
        EXPECT_EQ(c.difficulty, d.difficulty);
        EXPECT_EQ(c.countStep, d.countStep);
        EXPECT_EQ(c.rotationClip, d.rotationClip);
        EXPECT_EQ(c.layout.buttonSize, d.layout.buttonSize);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

} // namespace
} // namespace rps_b_test
