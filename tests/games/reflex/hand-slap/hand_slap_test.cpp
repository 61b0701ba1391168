// Hand slap on its authored template: the dodge window, a press blocking its hand,
// red's first attack, the target, wins only after the count, the revive offer
// holding the match, the bot's rule and its pause during a swap, and whole matches.
#include "games/match_fixture.h"

#include "games/reflex/hand-slap/hand_slap.h"
#include "games/reflex/hand-slap/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"

#include <cmath>

namespace {

constexpr int kEntry = 27;
constexpr float kFrame = games_test::kFrame;
using Brimo::HandSlapController;

class HandSlap : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/hand-slap");
        RegisterHandSlap(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("HandSlap");
        ASSERT_NE(game, nullptr);
        hs = HandSlapController::Instance();
        ASSERT_NE(hs, nullptr);
        referee = game->GetComponentInChildren<HandSlapSystem>();
        ASSERT_NE(referee, nullptr);
        red = referee->Player1.get();
        blue = referee->Player2.get();
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
    }
    void PastTheCount() {
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
    }
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // One slap by `attacker` that lands, waited out to the hand's next press.
    void LandSlap(HandSlapPlayer* attacker) {
        attacker->PointDown();
        Frames(HandSlapPlayer::kPressEnd + 2 * kFrame);
    }
    void End() {
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
        offers.clear();
    }

    engine::Object* game = nullptr;
    HandSlapController* hs = nullptr;
    HandSlapSystem* referee = nullptr;
    HandSlapPlayer* red = nullptr;
    HandSlapPlayer* blue = nullptr;
};

TEST_F(HandSlap, RedAttacksFirst) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP);
        Play(pvsP);
        EXPECT_TRUE(referee->IsPlayer1Turn);
        EXPECT_TRUE(red->isSlapTurn);
        EXPECT_FALSE(blue->isSlapTurn);
        End();
    }
}

// The defender's press against the attacker's: within about 0.2 s either way it
// dodges and the roles swap, further off it is hit.
TEST_F(HandSlap, ADefenderPressingNearTheSlapDodgesAndFurtherOffIsHit) {
    struct Case {
        float defenderAfter; // seconds after the attacker's press; negative: before
        bool dodges;
    };
    for (const Case& c : {Case{-0.3f, false}, Case{-0.1f, true}, Case{0.0f, true}, Case{0.1f, true},
                          Case{0.3f, false}}) {
        SCOPED_TRACE(c.defenderAfter);
        Play(true);
        PastTheCount();
        const float lead = std::abs(c.defenderAfter);
        (c.defenderAfter < 0.0f ? blue : red)->PointDown();
        if (lead > 0.0f)
            Frames(lead);
        (c.defenderAfter < 0.0f ? red : blue)->PointDown();
        Frames(0.5f);
        EXPECT_EQ(hs->redHandScore, c.dodges ? 0 : 1);
        EXPECT_EQ(referee->IsPlayer1Turn, !c.dodges);
        EXPECT_EQ(blue->isSlapTurn, c.dodges);
        End();
    }
}

TEST_F(HandSlap, APressBlocksItsHandForHalfASecondAndADodgeAloneCostsNothing) {
    Play(true);
    PastTheCount();
    blue->PointDown(); // nobody slaps
    Frames(0.3f);
    EXPECT_TRUE(blue->isTouch);
    blue->PointDown(); // ignored: the first is still running
    Frames(0.25f);
    EXPECT_FALSE(blue->isTouch);
    EXPECT_EQ(hs->redHandScore + hs->blueHandScore, 0);
    EXPECT_TRUE(referee->IsPlayer1Turn);
    // Red's second press inside the first does not slap twice.
    red->PointDown();
    Frames(0.3f);
    red->PointDown();
    Frames(0.6f);
    EXPECT_EQ(hs->redHandScore, 1);
}

// The target, 5 or 3, in a two-player and a bot match; the score never passes it.
TEST_F(HandSlap, TheFirstToTheTargetWinsAndBluesWinOverTheBotOpensTheOffer) {
    struct Case {
        bool pvsP;
        bool redAttacks;
        bool reduce;
        int target;
    };
    for (const Case& c : {Case{true, true, false, 5}, Case{true, false, false, 5},
                          Case{true, true, true, 3}, Case{false, false, false, 5}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + std::to_string(c.redAttacks) +
                     std::to_string(c.reduce));
        Play(c.pvsP, BotState::Easy, c.reduce);
        PastTheCount();
        referee->SetTurn(c.redAttacks);
        HandSlapPlayer* attacker = c.redAttacks ? red : blue;
        attacker->isCom = false; // the test presses for the bot's hand
        blue->StopPlay();
        for (int i = 0; i < c.target - 1; ++i)
            LandSlap(attacker);
        EXPECT_TRUE(results.empty());
        LandSlap(attacker);
        const int& score = c.redAttacks ? hs->redHandScore : hs->blueHandScore;
        EXPECT_EQ(score, c.target);
        if (c.pvsP) {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], c.redAttacks ? GamePlayer::P1 : GamePlayer::P2);
        } else {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(offers.size(), 1u);
        }
        LandSlap(attacker); // after the end or while the offer is open: nothing counts
        EXPECT_EQ(score, c.target);
        EXPECT_LE(results.size(), 1u);
        End();
    }
}

TEST_F(HandSlap, SlapsDuringTheCountScoreButWinOnlyWhenItEnds) {
    Play(true);
    hs->maxScore = 1; // one slap reaches it well inside the count
    LandSlap(red);
    ASSERT_NE(manager->gameState, GameState::PLAY);
    EXPECT_EQ(hs->redHandScore, 1);
    EXPECT_TRUE(results.empty()) << "won during the count";
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 6.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
}

TEST_F(HandSlap, AReviveResetsBlueAndGivesRedTheAttackAndTheBotPlaysOn) {
    Play(false, BotState::Hard);
    PastTheCount();
    referee->SetTurn(false);
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 60.0f));
    EXPECT_EQ(hs->blueHandScore, 5);
    // While the offer is open the bot scores nothing more.
    const std::size_t reports = scores.size();
    Frames(2.0f);
    EXPECT_EQ(scores.size(), reports);
    EXPECT_EQ(hs->blueHandScore, 5);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    EXPECT_EQ(hs->blueHandScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_TRUE(referee->IsPlayer1Turn);
    EXPECT_TRUE(red->isSlapTurn);
    EXPECT_TRUE(results.empty());
    // The bot plays on: it dodges some of red's slaps.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!red->isTouch)
                red->PointDown();
            return blue->isTouch;
        },
        20.0f))
        << "the bot stopped";
}

// The bot slaps an idle hand, so an idle red cannot stall the match, and it
// dodges a running press; neither while the swap panel shows.
TEST_F(HandSlap, TheBotKeepsToItsRuleAndWaitsDuringASwap) {
    Play(false, BotState::Normal);
    PastTheCount();
    referee->SetTurn(false);
    ASSERT_TRUE(RunUntil([&] { return hs->blueHandScore >= 2; }, 10.0f)) << "the bot idles";
    Frames(0.6f);
    // A swap: the bot presses nothing while it shows.
    referee->ChangeTurn();
    ASSERT_TRUE(referee->IsChange);
    bool pressed = false;
    bool was = blue->isTouch;
    while (referee->IsChange) {
        pressed = pressed || (!was && blue->isTouch);
        was = blue->isTouch;
        world().Frame(kFrame);
    }
    EXPECT_FALSE(pressed);
    // As defender it dodges a slap that is running when its turn to act comes.
    EXPECT_TRUE(referee->IsPlayer1Turn);
    red->PointDown();
    blue->ComPointDown();
    EXPECT_TRUE(blue->isTouch);
    Frames(0.4f);
    EXPECT_FALSE(referee->IsPlayer1Turn) << "the bot's dodge swaps the roles";
}

TEST_F(HandSlap, TheBotsWaitFollowsItsStrength) {
    struct Case {
        int state;
        float randomTime;
    };
    for (const Case& c :
         {Case{0, 7.0f}, Case{1, 6.0f}, Case{2, 5.0f}, Case{-1, 7.0f}, Case{3, 7.0f}}) {
        SCOPED_TRACE(c.state);
        Play(false);
        blue->SetCom(c.state);
        EXPECT_FLOAT_EQ(blue->randomTime, c.randomTime);
        End();
    }
}

// Whole matches: the bot against random fingers at each level and seed, and two
// sets of random fingers, end with a side's win.
TEST_F(HandSlap, MatchesAgainstRandomFingersPlayToAResult) {
    const std::vector<engine::ScreenRect> halves{engine::ScreenRect{{0, 0}, {1080, 960}}};
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(static_cast<int>(level)) + "/" + std::to_string(seed));
            engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
            Play(false, level);
            engine::Monkey monkey(seed, halves);
            PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
            ASSERT_EQ(results.size(), 1u);
            EXPECT_NE(results[0], GamePlayer::Peace);
            End();
        }
    }
    Play(true);
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
