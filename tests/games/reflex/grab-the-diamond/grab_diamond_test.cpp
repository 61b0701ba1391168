// Grab the diamond on its authored template: the guard and its shake, the first
// hand on the open diamond, the pause between rounds, the bot's reaction by level,
// the end, the revive offer holding the match, the revive and the hands' tags.
#include "games/match_fixture.h"

#include "games/reflex/grab-the-diamond/grab_diamond_config.h"
#include "games/reflex/grab-the-diamond/light_finger_controller.h"
#include "games/reflex/grab-the-diamond/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/ui/make.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kEntry = 31;
constexpr float kFrame = games_test::kFrame;
using Brimo::LightFingerController;

// Fixture shared by the tests below: a test starts a match with Play, drives it through the
// controller's button handlers, and uses End only when it needs another match in the same world.
// Bottom is red's side (P1, scoreP1) and top is blue's (P2, scoreP2).
class GrabDiamond : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/grab-the-diamond");
        RegisterGrabTheDiamond(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy) {
        Settings(kEntry, pvsP, level);
        game = Arrive("GrabTheDiamond");
        ASSERT_NE(game, nullptr);
        gd = game->GetComponent<LightFingerController>();
        ASSERT_NE(gd, nullptr);
    }
    // Frames until the next round's guard has gone and the diamond may be taken.
    void UntilOpen() {
        // isPrepareGame is false between a catch and the next round, so waiting for it first ties
        // the second wait to the coming round and not to the one just played.
        ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 6.0f));
        ASSERT_TRUE(RunUntil([&] { return gd->isStartGame; }, 6.0f));
    }
    void Frames(float seconds) {
        // The predicate is never true, so the world runs for the whole time and the returned false
        // carries no meaning.
        RunUntil([] { return false; }, seconds);
    }
    // The recorded results, offers and scores are cleared after the last frame, so the next case's
    // count checks start from empty. game and gd dangle from here until Play sets them again.
    void End() {
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
        offers.clear();
        scores.clear();
    }
    glm::vec2 TablePos() const { return gd->tecaTable->anchoredPosition; }

    engine::Object* game = nullptr;
    LightFingerController* gd = nullptr;
};

TEST_F(GrabDiamond, AHandOnTheGuardedDiamondShakesTheTableAndOnlyLocksItsButton) {
    Play(true);
    ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 6.0f));
    const glm::vec2 home = TablePos();
    gd->OnButtonBottomClick();
    EXPECT_FALSE(gd->buttonBottom->interactable);
    // The flag latches any frame on which the table is off its place, and the predicate keeps
    // returning false so that the full 0.5 s runs. A single look at the end could fall on a moment
    // when the table is back home.
    bool shook = false;
    RunUntil(
        [&] {
            shook = shook || TablePos() != home;
            return false;
        },
        0.5f);
    EXPECT_TRUE(shook);
    EXPECT_EQ(gd->scoreP1, 0);
    EXPECT_FALSE(gd->isDiamondCatched);
    Frames(0.3f); // 0.8 s after the press
    EXPECT_TRUE(gd->buttonBottom->interactable);
    Frames(0.5f);
    // At 1.3 s after the press the table must be back exactly where it was, so shakes cannot add
    // up to a drift.
    EXPECT_EQ(TablePos(), home);
    EXPECT_TRUE(results.empty());
}

TEST_F(GrabDiamond, TheGuardLastsAWholeThreeToFiveSecondsOverSeededRounds) {
    Play(true);
    ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 6.0f));
    for (int round = 0; round < 4; ++round) { // two rounds each: no one reaches 3
        SCOPED_TRACE(round);
        float guard = 0.0f;
        ASSERT_TRUE(RunUntil(
            [&] {
                guard += kFrame;
                return gd->isStartGame;
            },
            7.0f));
        // The count started when isPrepareGame was seen and includes the frame that finds
        // isStartGame set, so that frame and the opening time come off. A count of 4 s + kOpenTime
        // + one frame leaves a guard of 4 s.
        const float seconds = guard - kFrame - LightFingerController::kOpenTime;
        EXPECT_NEAR(seconds, std::round(seconds), 2.5f * kFrame);
        // The range is checked on the rounded value, so a guard of 3 s measured a frame short
        // still counts as 3.
        EXPECT_GE(std::round(seconds), 3.0f);
        EXPECT_LE(std::round(seconds), 5.0f);
        if (round % 2)
            gd->OnButtonTopClick();
        else
            gd->OnButtonBottomClick();
        ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 3.0f));
    }
}

TEST_F(GrabDiamond, TheFirstHandOnTheOpenDiamondWinsTheRoundAndTheNextComesTwoSecondsLater) {
    struct Case {
        bool redFirst;
        GamePlayer winner;
    };
    for (const Case& c : {Case{true, GamePlayer::P1}, Case{false, GamePlayer::P2}}) {
        SCOPED_TRACE(c.redFirst);
        Play(true);
        UntilOpen();
        if (c.redFirst)
            gd->OnButtonBottomClick();
        else
            gd->OnButtonTopClick();
        // Two frames give the first hand its lead while it is still on its way, so the second
        // press comes before the round is decided.
        world().Frame(kFrame);
        world().Frame(kFrame);
        if (c.redFirst)
            gd->OnButtonTopClick();
        else
            gd->OnButtonBottomClick();
        ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.4f));
        Frames(0.4f); // the second hand arrives too, and is ignored
        EXPECT_EQ(gd->scoreP1, c.redFirst ? 1 : 0);
        EXPECT_EQ(gd->scoreP2, c.redFirst ? 0 : 1);
        EXPECT_EQ(Reported(c.winner), 1);
        // A press after the round is decided does nothing.
        gd->OnButtonBottomClick();
        gd->OnButtonTopClick();
        Frames(0.2f);
        // By now, 0.6 s after the catch, both hands are back, and zero shows that the late presses
        // sent neither out again.
        EXPECT_FLOAT_EQ(gd->HandOut(true), 0.0f);
        EXPECT_FLOAT_EQ(gd->HandOut(false), 0.0f);
        EXPECT_FALSE(gd->isPrepareGame);
        // 0.4 + 0.2 + 1.3 puts this at 1.9 s after the catch with no new round yet; the wait below
        // allows 0.2 s more, so the pause must end between about 1.9 and 2.1 s.
        Frames(1.3f);
        EXPECT_FALSE(gd->isPrepareGame);
        ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 0.2f)); // 2 s after the catch
        EXPECT_FALSE(gd->isDiamondCatched);
        EXPECT_EQ(gd->tecaMoveX, 0);
        End();
    }
}

struct Reaction {
    BotState level;
    float seconds;
};
class GrabDiamondBot : public GrabDiamond, public ::testing::WithParamInterface<Reaction> {};

// The bot's hand leaves a reaction after the opening; the Hard bot leaves a human
// about 0.075 s (± 0.05 s).
TEST_P(GrabDiamondBot, TheBotsHandLeavesItsLevelsReactionAfterTheOpening) {
    Play(false, GetParam().level);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        UntilOpen();
        float waited = 0.0f;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The hand is looked at before the frame is added, so waited holds only the time
                // during which blue's hand had not moved.
                if (gd->HandOut(false) > 0.0f)
                    return true;
                waited += kFrame;
                return false;
            },
            1.0f));
        // Two frames of slack on each side cover the stepping. For Hard the window is 0.025 to
        // 0.125 s, widened by those frames.
        EXPECT_GE(waited, GetParam().seconds - 0.05f - 2.0f * kFrame);
        EXPECT_LE(waited, GetParam().seconds + 0.05f + 2.0f * kFrame);
        ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.5f));
        // Red never presses here, so each round must go to the bot. Once scoreMax is reached no
        // further round comes, and another UntilOpen would time out.
        EXPECT_EQ(gd->scoreP2, round + 1);
        if (round + 1 >= gd->scoreMax)
            break;
    }
}

// The last entry is a level outside the three named ones and expects the same 0.25 s as Easy.
INSTANTIATE_TEST_SUITE_P(Levels, GrabDiamondBot,
                         ::testing::Values(Reaction{BotState::Easy, 0.25f},
                                           Reaction{BotState::Normal, 0.15f},
                                           Reaction{BotState::Hard, 0.075f},
                                           Reaction{static_cast<BotState>(7), 0.25f}));

TEST_F(GrabDiamond, TheBotWaitsForTheOpeningAndIsBeatenByAQuickerHand) {
    Play(false, BotState::Easy);
    ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 6.0f));
    // Blue's button is locked in a bot match, so a finger on the top side cannot play for the bot.
    EXPECT_FALSE(gd->buttonTop->interactable);
    RunUntil(
        [&] {
            EXPECT_FLOAT_EQ(gd->HandOut(false), 0.0f) << "the bot pressed in the guard";
            return gd->isStartGame;
        },
        7.0f);
    // Red presses as soon as the opening is seen, while the Easy bot still has about 0.25 s to
    // wait, so red's hand gets there first.
    gd->OnButtonBottomClick();
    ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.4f));
    EXPECT_EQ(gd->scoreP1, 1);
    EXPECT_EQ(gd->scoreP2, 0);
}

TEST_F(GrabDiamond, RedsLastRoundEndsTheMatchOnceAndNothingRunsAfter) {
    Play(true); // the shorter match: 3 rounds
    EXPECT_EQ(gd->scoreMax, 3);
    for (int round = 0; round < 3; ++round) {
        UntilOpen();
        gd->OnButtonBottomClick();
        ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.4f));
    }
    EXPECT_EQ(gd->scoreP1, 3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P1);
    // 8 s is longer than the 2 s pause plus the longest guard of 5 s, so a round started by
    // mistake would show up here. isDiamondCatched must stay true because a new round clears it.
    Frames(8.0f);
    EXPECT_FALSE(gd->isPrepareGame);
    EXPECT_TRUE(gd->isDiamondCatched) << "a new round began after the end";
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(GrabDiamond, TheBotsLastRoundOpensTheOfferWhichHoldsTheMatchUntilTheRevive) {
    Play(false, BotState::Hard);
    for (int round = 0; round < 3; ++round) {
        UntilOpen();
        ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.6f));
    }
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    // Three times the usual pause passes, so the missing round is due to the open offer and not to
    // a short wait.
    Frames(6.0f);
    EXPECT_FALSE(gd->isPrepareGame) << "a round began behind the offer";
    gd->OnButtonBottomClick();
    EXPECT_FLOAT_EQ(gd->HandOut(true), 0.0f);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    // The revive takes the bot's three points back to 0, and the reset is reported as well as
    // stored.
    EXPECT_EQ(gd->scoreP2, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_EQ(gd->scoreP1, 0);
    // The next round must not start with the revive itself: it is due between 1.5 and 2.5 s
    // afterwards.
    Frames(1.5f);
    EXPECT_FALSE(gd->isPrepareGame);
    ASSERT_TRUE(RunUntil([&] { return gd->isPrepareGame; }, 1.0f));
    UntilOpen();
    ASSERT_TRUE(RunUntil([&] { return gd->isDiamondCatched; }, 0.6f));
    // One point, not four, shows that play goes on from the reset score.
    EXPECT_EQ(gd->scoreP2, 1);
}

TEST_F(GrabDiamond, AHandTagOtherThanItsSidesIsRefusedAtLoad) {
    // A wrong tag does not fail the load; the side falls back to its own tag. The second record
    // gives blue the tag that belongs to red, and the third has a number in place of a string.
    struct Case {
        const char* json;
        const char* red;
        const char* blue;
    };
    for (const Case& c : {
             Case{R"({"redHandTag": "MangoBot", "blueHandTag": "MangoTop"})", "MangoBot",
                  "MangoTop"},
             Case{R"({"redHandTag": "Hand", "blueHandTag": "MangoBot"})", "MangoBot", "MangoTop"},
             Case{R"({"redHandTag": 3})", "MangoBot", "MangoTop"},
         }) {
        SCOPED_TRACE(c.json);
        const GrabDiamondConfig cfg = GrabDiamondConfig::FromRecord(
            engine::RecordReader("GrabTheDiamond", nlohmann::json::parse(c.json)));
        EXPECT_EQ(cfg.redHandTag, c.red);
        EXPECT_EQ(cfg.blueHandTag, c.blue);
    }
}

TEST_F(GrabDiamond, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Normal);
    // The random touches stay within a 1080 by 960 area, half of the 1080 by 1920 one.
    engine::Monkey monkey(6, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    // A draw would be reported as Peace, so this asks for a real winner, whichever side it is.
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
