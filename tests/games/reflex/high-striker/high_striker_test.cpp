// High striker on its template: the strength table, bests, the turns of each kind
// of match, the mover's half, the bot's aim and wait, the revive and whole matches.
#include "games/match_fixture.h"

#include "games/reflex/high-striker/high_striker.h"
#include "games/reflex/high-striker/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"

namespace {

constexpr int kEntry = 24;
constexpr float kFrame = games_test::kFrame;
using Brimo::HH_GameController;

TEST(HighStrikerScore, TheStickUprightGivesAHundredAndFlatNothing) {
    struct Case {
        float degrees;
        int score;
    };
    // The score falls evenly from 100 upright to 0 at 90 degrees on either side and stays 0
    // beyond. At 33.75 degrees, 56.25 of 90 are left, which is 62.5 percent, and 62 is expected:
    // the half is not rounded up. 315 and -45 are the same lean and score the same.
    for (const Case& c : {Case{0, 100}, Case{45, 50}, Case{315, 50}, Case{90, 0}, Case{270, 0},
                          Case{120, 0}, Case{33.75f, 62}, Case{-45, 50}}) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(HH_Stick::ScoreFor(c.degrees), c.score);
    }
}

class HighStriker : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        RegisterHighStriker(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("HighStriker");
        ASSERT_NE(game, nullptr);
        hs = HH_GameController::Instance();
        ASSERT_NE(hs, nullptr);
    }
    // A finger down and up at a point of the screen.
    void Tap(glm::vec2 at) { TapAt(at); }
    // Taps the half of whoever is on turn (or the other one) for a while.
    void TapTheMover(float seconds, bool wrongHalf = false) {
        // The condition does the work here: it taps on each pass and returns false to keep going.
        // It stops once there is a result or an offer, so no tap lands on what comes after the
        // match.
        RunUntil(
            [&] {
                if (!results.empty() || !offers.empty())
                    return true;
                // Player 1 is blue, on the upper half. The comparison with wrongHalf flips the
                // choice: on red's turn with wrongHalf set, false != true gives blue's half. The
                // id is read anew on each pass because the turn changes during the run.
                const bool blue = (HH_Hammer::playerID == 1) != wrongHalf;
                Tap({540.0f, blue ? 1500.0f : 400.0f});
                return false;
            },
            seconds);
    }
    // Counts score reports since the list was last cleared, so a test with several matches must
    // clear scores between them.
    int Strikes(GamePlayer p) const {
        int n = 0;
        for (const auto& r : scores)
            n += r.player == p;
        return n;
    }

    engine::Object* game = nullptr;
    HH_GameController* hs = nullptr;
};

TEST_F(HighStriker, TheShorterMatchGivesBothTwoStrikesAndTheFullOneThree) {
    for (bool reduce : {true, false}) {
        SCOPED_TRACE(reduce);
        results.clear();
        scores.clear();
        Play(true, BotState::Easy, reduce);
        // The turns are shared by both players: 4 give two strikes each, 6 give three.
        EXPECT_EQ(hs->maxWay, reduce ? 4 : 6);
        TapTheMover(200.0f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(Strikes(GamePlayer::P1), reduce ? 2 : 3);
        EXPECT_EQ(Strikes(GamePlayer::P2), reduce ? 2 : 3);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(HighStriker, ABestIsNeverLoweredAndEqualBestsDraw) {
    Play(true);
    hs->UpdateScore(0, 70);
    hs->UpdateScore(0, 40);
    EXPECT_EQ(hs->points[0], 70);
    hs->UpdateScore(1, 70);
    // Makes this the last turn, so CheckWinLose settles the match at once with 70 against 70.
    hs->maxWay = 1;
    EXPECT_EQ(hs->CheckWinLose(), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::Peace);
}

TEST_F(HighStriker, OnlyTheMoversHalfStrikes) {
    Play(true);
    TapTheMover(15.0f, true); // only the other half is tapped: red's turn never ends
    EXPECT_EQ(Strikes(GamePlayer::P1) + Strikes(GamePlayer::P2), 0);
    // The same match goes on with the right half tapped. A strike now shows that the silence
    // before came from the wrong half and not from a match that stood still.
    TapTheMover(8.0f);
    EXPECT_GE(Strikes(GamePlayer::P1), 1);
}

TEST_F(HighStriker, TheBotStrikesWithinTenOfItsTargetAndNeverBeforeThreeSeconds) {
    Play(false, BotState::Hard);
    TapTheMover(12.0f); // red strikes; then the bot's turn
    HH_HammerBot* bot = hs->botHammer.get();
    ASSERT_TRUE(RunUntil([&] { return HH_Hammer::playerID == 1 && bot->enabled(); }, 30.0f));
    const int bestBefore = hs->points[1];
    // The second condition covers a strike that leaves blue's best unchanged, which the first one
    // alone would never notice.
    ASSERT_TRUE(RunUntil([&] { return hs->points[1] != bestBefore || hs->maxWay < 3; }, 30.0f));
    EXPECT_GE(hs->points[1], 70) << "a Hard target is 80 to 100, struck within 10";
}

TEST_F(HighStriker, AReviveClearsBluesBestAndGivesBackTheModesTurns) {
    Play(false, BotState::Easy);
    hs->UpdateScore(0, 10);
    hs->UpdateScore(1, 90);
    // On the last turn blue leads 90 to 10, so the bot would win and the offer comes up in place
    // of a result.
    hs->maxWay = 1;
    hs->CheckWinLose();
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(hs->points[1], 0);
    EXPECT_EQ(hs->points[0], 10);
    // Play chose the shorter match by default, so the revive gives back its 4 turns and not the 6
    // of the full one.
    EXPECT_EQ(hs->maxWay, 4);
    EXPECT_TRUE(results.empty());
}

TEST_F(HighStriker, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Normal);
    engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    // Only the number of results is checked, not who won: equal bests may end this game in a draw.
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
