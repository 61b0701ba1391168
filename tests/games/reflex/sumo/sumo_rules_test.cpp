// The rules that decide a sumo match: the round test on the far lines, whose taps
// score, rounds to the target, the pause and count between rounds, the bot's
// tapping and the revive that doubles red's pushes.
#include "sumo_fixture.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace sumo_test {
namespace {

class SumoRules : public SumoWorld {};

// ---- the round test ----------------------------------------------------------

TEST_F(SumoRules, ARoundIsWonOnlyBeyondTheFarLineByTheOwnPlayersTapInHisHalf) {
    struct Case {
        const char* name;
        bool redWrestler; // which wrestler stands at `y`
        float y;
        bool bottomHalfTaps;
        GamePlayer scorer; // None: no round
    };
    const float line = SumoMovingPart::kWinLine;
    const Case cases[] = {
        {"red exactly on the line", true, line, true, GamePlayer::None},
        {"red just beyond, red taps", true, line + 0.01f, true, GamePlayer::P1},
        {"red far beyond, red taps", true, 5.0f, true, GamePlayer::P1},
        {"red beyond, only blue taps", true, line + 0.01f, false, GamePlayer::None},
        {"red beyond its own line", true, -line - 0.5f, true, GamePlayer::None},
        {"blue exactly on the line", false, -line, false, GamePlayer::None},
        {"blue just beyond, blue taps", false, -line - 0.01f, false, GamePlayer::P2},
        {"blue beyond, only red taps", false, -line - 0.01f, true, GamePlayer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(true);
        // The rival stands well clear, behind the tested wrestler.
        Stand(!c.redWrestler, c.y + (c.y > 0 ? 2.0f : -2.0f));
        Stand(c.redWrestler, c.y);
        Tap(c.bottomHalfTaps);
        EXPECT_EQ(Reported(GamePlayer::P1), c.scorer == GamePlayer::P1 ? 1 : 0);
        EXPECT_EQ(Reported(GamePlayer::P2), c.scorer == GamePlayer::P2 ? 1 : 0);
        EXPECT_EQ(controller->isWin, c.scorer != GamePlayer::None);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(SumoRules, ATapPushesItsOwnWrestlerTowardsTheRivalAndSwingsItsHands) {
    Play(true);
    const float redStart = Y(true), blueStart = Y(false);
    auto* hand = Wrestler(true)->Find("HandLeft");
    const glm::vec3 handBefore = hand->transform().localPosition();
    Tap(true);
    Run(0.1f);
    EXPECT_GT(Y(true), redStart + 0.05f) << "red pushes up";
    EXPECT_FLOAT_EQ(Y(false), blueStart) << "blue untouched";
    EXPECT_NE(hand->transform().localPosition(), handBefore);

    Tap(false);
    Run(0.1f);
    EXPECT_LT(Y(false), blueStart - 0.05f) << "blue pushes down";
}

// ---- rounds and the match ----------------------------------------------------

TEST_F(SumoRules, TheFirstToTheTargetWinsAndACountNeverPassesIt) {
    struct Case {
        bool reduce;
        bool redWins;
        int target;
        const char* end;
    };
    const Case cases[] = {{false, true, 3, "end P1"},
                          {true, true, 2, "end P1"},
                          {false, false, 3, "end P2"},
                          {true, false, 2, "end P2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end) + (c.reduce ? ", short match" : ", full match"));
        rec.events.clear();
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(controller->maxRound, c.target);
        // The loser takes one round first, so the end is not just "any round".
        WinRound(!c.redWins);
        NextRound();
        for (int round = 1; round <= c.target; ++round) {
            EXPECT_EQ(Count(c.end), 0) << "before round " << round;
            WinRound(c.redWins);
            if (round < c.target)
                NextRound();
        }
        EXPECT_EQ(Count(c.end), 1);
        EXPECT_EQ(Reported(c.redWins ? GamePlayer::P1 : GamePlayer::P2), c.target);
        EXPECT_EQ(Reported(c.redWins ? GamePlayer::P2 : GamePlayer::P1), 1);
        // Taps after the end change nothing.
        WinRound(c.redWins);
        EXPECT_EQ(Reported(c.redWins ? GamePlayer::P1 : GamePlayer::P2), c.target);
        for (const ScoreReport& s : scores) {
            EXPECT_LE(s.score, c.target);
            EXPECT_EQ(s.type, NotiForInterAds::ScoreNotiType::NoScore);
        }
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        manager->gameState = GameState::START;
    }
}

TEST_F(SumoRules, LaterRoundsTakeTapsOnlyAfterTheirCountWhileTheFirstTakesThemAtOnce) {
    Play(true);
    WinRound(true);
    for (const auto& shown : rec.countdown)
        ASSERT_NE(shown.first, "0") << "the first count is still running";
    EXPECT_EQ(Reported(GamePlayer::P1), 1) << "first round scored during its count";

    DismissNotice();
    Run(Brimo::SumoController::kNextRoundDelay - 0.1f);
    EXPECT_TRUE(controller->isWin);
    Run(0.2f);
    // The wrestlers are back at their places for the new count.
    EXPECT_NEAR(Y(true), -1.25f, 0.05f);
    EXPECT_NEAR(Y(false), 1.25f, 0.05f);
    WinRound(true);
    EXPECT_EQ(Reported(GamePlayer::P1), 1) << "ignored during the count";
    Run(2.2f);
    EXPECT_FALSE(controller->isWin);
    WinRound(true);
    EXPECT_EQ(Reported(GamePlayer::P1), 2);
}

// ---- the bot -----------------------------------------------------------------

TEST_F(SumoRules, TheBotTapsAtRandomIntervalsWithinItsLevelsBounds) {
    struct Case {
        BotState level;
        float longest;
    };
    const Case cases[] = {{BotState::Easy, 0.4f}, {BotState::Normal, 0.3f}, {BotState::Hard, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Brimo::ToString(c.level)));
        Play(false, c.level);
        EXPECT_FALSE(game->Find("PlayerTouch")->activeSelf()) << "no blue touch area";
        // Red as a wall: the bot pushes for ever and never takes a round.
        Body(true)->setBodyType(engine::RigidbodyType2D::Static);
        // The bot waits for the count; a hand swings a fixed moment after each tap.
        auto* hand = Wrestler(false)->GetComponentInChildren<SumoHand>();
        bool pose = hand->IsUpHand;
        std::vector<double> taps;
        for (int i = 0; i < 60 * 12; ++i) {
            world().Frame(kFrame);
            if (hand->IsUpHand != pose) {
                pose = hand->IsUpHand;
                taps.push_back(world().clock().time);
            }
        }
        EXPECT_FALSE(controller->isWin);
        ASSERT_GT(taps.size(), 20u);
        EXPECT_GT(taps.front(), 1.4) << "not before the count ends";
        double shortest = 1e9, longest = 0;
        for (size_t i = 1; i < taps.size(); ++i) {
            shortest = std::min(shortest, taps[i] - taps[i - 1]);
            longest = std::max(longest, taps[i] - taps[i - 1]);
        }
        // Frames quantise the waits by up to one frame.
        EXPECT_GE(shortest, SumoCom::kMinInterval - kFrame);
        EXPECT_LE(longest, c.longest + kFrame + 1e-3);
        EXPECT_GT(longest, c.longest * 0.75) << "the whole range is used";
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(SumoRules, HumanTapsOnTheBotsHalfDoNothingInABotMatch) {
    Play(false, BotState::Hard);
    Stand(true, -6.0f);
    Stand(false, -4.0f);
    Tap(false);
    EXPECT_EQ(Reported(GamePlayer::P2), 0);
    EXPECT_FALSE(controller->isWin);
}

// ---- revive --------------------------------------------------------------------

// The bot takes its rounds by standing beyond red's line when it taps.
class SumoRevive : public SumoWorld {
protected:
    void BotTakesRound() {
        for (int i = 0; i < 120 && !controller->isWin; ++i) {
            Stand(true, -6.0f);
            Stand(false, -4.0f);
            world().Frame(kFrame);
        }
        ASSERT_TRUE(controller->isWin);
    }
    // Red's speed right after one push of his own, with the bot held off.
    float RedPushSpeed() {
        Stand(false, 6.0f);
        Stand(true, -1.25f);
        Tap(true);
        float v = 0;
        for (int i = 0; i < 6; ++i) {
            world().Frame(kFrame);
            v = std::max(v, Body(true)->velocity().y);
        }
        return v;
    }
};

TEST_F(SumoRevive, TheBotsLastRoundOffersReviveWhichResetsItsCountAndDoublesRedsPush) {
    Play(false, BotState::Hard, true);
    const float plainPush = RedPushSpeed();
    ASSERT_GT(plainPush, 0.5f);

    WinRound(true); // red 1
    NextRound();
    BotTakesRound(); // bot 1
    NextRound();
    BotTakesRound(); // bot 2 = target
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_EQ(Count("end P2"), 0) << "the offer stands in for the bot's win";
    EXPECT_NE(manager->gameState, GameState::END);

    scores.clear();
    Popup()->OnRevivalSuccess(); // the video was watched
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.front().player, GamePlayer::P2);
    EXPECT_EQ(scores.front().score, 0);
    EXPECT_FALSE(scores.front().isNoti);
    EXPECT_EQ(controller->redPlayerScore, 1);
    EXPECT_EQ(controller->bluePlayerScore, 0);

    Run(Brimo::SumoController::kNextRoundDelay + 2.2f);
    ASSERT_FALSE(controller->isWin) << "the next round is on";
    EXPECT_NEAR(RedPushSpeed() / plainPush, 2.0f, 0.02f);

    // The bot can be revived against again; a second revive adds no more strength.
    BotTakesRound();
    NextRound();
    BotTakesRound();
    EXPECT_EQ(offers.size(), 2u);
    Popup()->OnRevivalSuccess();
    Run(Brimo::SumoController::kNextRoundDelay + 2.2f);
    EXPECT_NEAR(RedPushSpeed() / plainPush, 2.0f, 0.02f);
}

TEST_F(SumoRevive, WithoutAPopupToAnswerTheBotWinsInsteadOfHoldingTheMatch) {
    Play(false, BotState::Hard, true);
    hub->RevivalBotModeShowPopup.Clear();
    BotTakesRound();
    NextRound();
    BotTakesRound();
    EXPECT_EQ(Count("end P2"), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no revive popup"));
}

TEST_F(SumoRevive, TheGameLeavesNoHandlerBehindOnTheShell) {
    const size_t before = hub->RevivalBotModeCompletedFunc.Count();
    const size_t countHandlers = manager->OnEndCountdown.Count();
    Play(false, BotState::Normal);
    EXPECT_GT(hub->RevivalBotModeCompletedFunc.Count(), before);
    WinRound(true); // a round, so the wrestlers listen to the next count
    DismissNotice();
    Run(Brimo::SumoController::kNextRoundDelay + 0.1f);
    world().DestroyImmediate(game);
    world().Frame(kFrame);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), 0u);
    // A count that ends after the game is gone must call into nothing.
    EXPECT_EQ(manager->OnEndCountdown.Count(), countHandlers);
}

} // namespace
} // namespace sumo_test
