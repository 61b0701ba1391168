// Bird arena: the spike draw and the bot's reaction delays, and the match on its
// authored template: the flight arc, red's wall turning both birds and changing
// the mirrored spikes, one death a stage, the target, the bot answering only in a
// bot match, the revive and matches played to a result.
#include "games/match_fixture.h"

#include "games/reflex/bird-arena/bird_arena.h"
#include "games/reflex/bird-arena/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"

#include <cmath>

namespace {

constexpr int kEntry = 39;
constexpr float kFrame = games_test::kFrame;
using Brimo::HBManager;

// ---- the draws --------------------------------------------------------------------

TEST(BirdArenaSpikes, TwoOrThreePlacesNeverTheMiddleThreeEachAllowedOneAsLikely) {
    // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail by
    // chance from one run to the next.
    engine::Rng rng(11);
    for (int quantity : {2, 3}) {
        SCOPED_TRACE(quantity);
        std::array<int, HBManager::kSpikes> hits{};
        constexpr int kDraws = 9000;
        for (int d = 0; d < kDraws; ++d) {
            const auto chosen = HBManager::ChosenSpike(rng, quantity);
            int n = 0;
            for (int i = 0; i < HBManager::kSpikes; ++i)
                if (chosen[static_cast<std::size_t>(i)]) {
                    ++n;
                    ++hits[static_cast<std::size_t>(i)];
                }
            // Counting set places catches a repeated pick: choosing the same place twice would
            // leave fewer than `quantity` flags set.
            ASSERT_EQ(n, quantity);
        }
        for (int i = 0; i < HBManager::kSpikes; ++i) {
            SCOPED_TRACE(i);
            // Places 5 to 7 are the barred middle. The rest share the draws evenly, so 2 spikes
            // over 9 places give each about 0.222 of the draws, and 3 give 0.333.
            if (i >= 5 && i <= 7)
                EXPECT_EQ(hits[static_cast<std::size_t>(i)], 0);
            else
                EXPECT_NEAR(hits[static_cast<std::size_t>(i)] / double(kDraws), quantity / 9.0,
                            0.02);
        }
    }
}

TEST(BirdArenaBot, AQuickAnswerComesWithTheLevelsRateAndASlowOneWithinItsWindow) {
    engine::Rng rng(5);
    for (float rate : {0.3f, 0.5f, 0.7f}) {
        SCOPED_TRACE(rate);
        int quick = 0;
        constexpr int kDraws = 10000;
        for (int i = 0; i < kDraws; ++i) {
            const float d = HBManager::ReactionDelay(rng, rate);
            // The empty gap between 0.05 and 0.1 seconds keeps the two kinds of answer apart, so
            // the count below can sort them by a single comparison.
            ASSERT_TRUE((d >= 0.0f && d <= 0.05f) || (d >= 0.1f && d <= 0.15f)) << d;
            quick += d <= 0.05f;
        }
        // For a rate of 0.3 this accepts about 2800 to 3200 quick answers out of 10000.
        EXPECT_NEAR(quick / double(kDraws), rate, 0.02);
    }
}

// ---- the match ------------------------------------------------------------------------

class BirdArena : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/bird-arena");
        RegisterBirdArena(world());
    }
    // Starts one match and points `game` and `hb` at it. A test that plays several matches calls
    // End() before the next Play(), because both pointers are overwritten here.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("BirdArena");
        ASSERT_NE(game, nullptr);
        hb = game->GetComponent<HBManager>();
        ASSERT_NE(hb, nullptr);
    }
    void ToAStage() {
        // A failed ASSERT inside a helper returns from the helper only, so the test body carries
        // on after it.
        ASSERT_TRUE(RunUntil([&] { return hb->isPlaying(); }, 8.0f));
    }
    // A bird dies; the stage's fall, pause and count run to the next stage.
    void Kill(PlayerTagEnum who) {
        // The stage number is taken before the death is reported, as the wait below compares
        // against it. The wait also stops on a result or a revive offer, because a deciding death
        // is followed by no new stage.
        const int stage = hb->stage();
        hb->OnStageEnd(who, {0.0f, 0.0f});
        ASSERT_TRUE(RunUntil(
            [&] { return hb->stage() == stage + 1 || !results.empty() || !offers.empty(); }, 6.0f));
    }
    // Red is tapped in the lower half of the screen and blue in the upper half.
    void Tap(bool red) { TapAt({540.0f, red ? 300.0f : 1600.0f}); }
    void End() { Leave(game); }

    engine::Object* game = nullptr;
    HBManager* hb = nullptr;
};

TEST_F(BirdArena, AFlapRestartsTheArcAndBlueFallsTheOtherWay) {
    Play(true);
    ToAStage();
    // Lets T grow well past 0.1, so that the small T checked after the tap can only come from a
    // restarted arc.
    Frames(0.3f);
    for (bool red : {true, false}) {
        SCOPED_TRACE(red);
        Tap(red);
        Frames(0.04f); // the latched tap is read at the next physics step
        // This is a reference to the live bird, so y0 and T are copied before the next frames move
        // them on.
        const auto& b = hb->bird(red);
        EXPECT_LT(b.T, 0.1f);
        const float y0 = b.y0;
        const float t0 = b.T;
        Frames(0.2f);
        const float t = b.T - 0.02f; // the position is of the step's start time
        const float sign = red ? 1.0f : -1.0f;
        // Height follows y0 + vy*t - g*t*t/2 for red, and the whole offset changes sign for blue.
        // At t = 0.2 gravity has taken away 0.02 times gravityScale.
        EXPECT_NEAR(b.pos.y, y0 + sign * (b.data.vy * t - 0.5f * b.data.gravityScale * t * t),
                    0.05f);
        // T still growing shows that nothing restarted the arc while it was being measured.
        EXPECT_GT(b.T, t0);
    }
    End();
}

TEST_F(BirdArena, RedsWallTurnsBothBirdsAndMirroredSpikesFollowBlueNever) {
    Play(true);
    ToAStage();
    // The heading is read, not assumed, so the test works whichever side the birds set out for.
    const int dir = hb->bird(true).dirX;
    ASSERT_EQ(hb->bird(false).dirX, dir);
    // Blue's wall alone turns nobody.
    hb->bird(false).pos.x = dir * 5.0f;
    hb->bird(true).pos.x = 0.0f;
    world().Frame(kFrame);
    world().Frame(kFrame);
    EXPECT_EQ(hb->bird(true).dirX, dir);
    EXPECT_FALSE(hb->spikeChangePending());
    // Both held at their heights while they drift to the wall.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (bool red : {true, false}) {
                // With T back at zero on each check, the flight formula gives y0 again, so the
                // birds drift sideways without falling. Heights of 0.4 either side of the centre
                // lie by the middle places, which never carry a spike.
                hb->bird(red).y0 = red ? -0.4f : 0.4f;
                hb->bird(red).T = 0.0f;
            }
            return hb->bird(true).dirX != dir;
        },
        3.0f));
    EXPECT_EQ(hb->bird(false).dirX, -dir);
    EXPECT_TRUE(hb->spikeChangePending());
    // Keep both birds in the middle while the spikes come out.
    for (int i = 0; i < 50; ++i) {
        // Pinning the position as well keeps the birds off the walls, so no second spike change is
        // queued while the first one plays out.
        hb->bird(true).pos = {0.0f, -0.4f};
        hb->bird(false).pos = {0.0f, 0.4f};
        hb->bird(true).y0 = -0.4f;
        hb->bird(false).y0 = 0.4f;
        hb->bird(true).T = hb->bird(false).T = 0.0f;
        world().Frame(kFrame);
    }
    int shown = 0;
    for (int i = 0; i < HBManager::kSpikes; ++i) {
        SCOPED_TRACE(i);
        const auto& s = hb->spikes[static_cast<std::size_t>(i)];
        ASSERT_NE(s.objects[0].get(), nullptr);
        const float left = s.objects[0]->transform().localPosition().x;
        const float right = s.objects[1]->transform().localPosition().x;
        // Each place has an object on both walls, and the pair must stay at opposite x while
        // sliding out.
        EXPECT_NEAR(left, -right, 1e-4f);
        shown += s.chosen;
        if (i >= 5 && i <= 7) {
            EXPECT_FALSE(s.chosen);
        }
        // By now the movement is over: a chosen spike is fully out at 1 and the others are fully
        // in at 0.
        EXPECT_FLOAT_EQ(s.shown, s.chosen ? 1.0f : 0.0f);
    }
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 3);
    End();
}

TEST_F(BirdArena, OneDeathAStageScoresAndDropsTheSpikeChangeDueAfterIt) {
    Play(true);
    ToAStage();
    // Queues a spike change directly, so that there is one pending when the stage ends.
    hb->OnTouchWall();
    ASSERT_TRUE(hb->spikeChangePending());
    hb->OnStageEnd(PlayerTagEnum::Blue, {1.0f, 1.0f});
    // The second death of the same stage must change nothing: had it counted, blue would have a
    // point too.
    hb->OnStageEnd(PlayerTagEnum::Red, {1.0f, 1.0f});
    EXPECT_FALSE(hb->spikeChangePending());
    EXPECT_FALSE(hb->isPlaying());
    EXPECT_EQ(hb->redPlayerScore, 1);
    EXPECT_EQ(hb->bluePlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
    const int stage = hb->stage();
    // Gives the dropped change time to show itself if it were still going to happen.
    Frames(0.5f);
    for (const auto& s : hb->spikes)
        EXPECT_FALSE(s.chosen);
    ASSERT_TRUE(RunUntil([&] { return hb->stage() == stage + 1; }, 5.0f));
    // The recorded death is cleared for the new stage; left set, it would make the next death look
    // like a second one.
    EXPECT_EQ(hb->deadCurrent(), PlayerTagEnum::None);
    EXPECT_EQ(hb->bird(true).pos, hb->bird(true).initPos);
    End();
}

TEST_F(BirdArena, ASpikeOrATrapKillsTheBirdThatMeetsIt) {
    Play(true);
    ToAStage();
    // A bird flown into the floor trap dies and the other scores.
    hb->bird(true).y0 = -4.5f;
    hb->bird(true).T = 0.0f;
    // Moving the start of red's arc to -4.5 with T at zero puts it at the trap on the next step,
    // without a long fall.
    ASSERT_TRUE(RunUntil([&] { return !hb->isPlaying(); }, 1.0f));
    EXPECT_EQ(hb->deadCurrent(), PlayerTagEnum::Red);
    EXPECT_EQ(hb->bluePlayerScore, 1);
    ASSERT_TRUE(RunUntil([&] { return hb->isPlaying(); }, 5.0f));
    // Blue held at the height of a shown spike flies into it at the wall.
    hb->ChangeStateSpike();
    // Finds the first spike that is out. The search ends because a change picks two or three
    // places.
    int place = 0;
    while (!hb->spikes[static_cast<std::size_t>(place)].chosen)
        ++place;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto& blue = hb->bird(false);
            // Once the stage has ended the birds are left alone, so the hold does not disturb what
            // follows the death.
            if (hb->isPlaying()) {
                blue.y0 = hb->spikes[static_cast<std::size_t>(place)].y;
                blue.T = 0.0f;
                hb->bird(true).y0 = -0.4f; // red holds by a place that never shows
                hb->bird(true).T = 0.0f;
            }
            return !hb->isPlaying();
        },
        4.0f));
    EXPECT_EQ(hb->deadCurrent(), PlayerTagEnum::Blue);
    EXPECT_EQ(hb->redPlayerScore, 1);
    End();
}

TEST_F(BirdArena, TheTargetIsTwoOrThreeAndTheMatchEndsOnce) {
    struct Case {
        bool reduce;
        int target;
        PlayerTagEnum loser;
        GamePlayer winner;
    };
    // The shortened match ends at 2 points and the full one at 3, and the win goes to the opponent
    // of the bird that died.
    for (const Case& c : {Case{true, 2, PlayerTagEnum::Blue, GamePlayer::P1},
                          Case{false, 3, PlayerTagEnum::Blue, GamePlayer::P1},
                          Case{true, 2, PlayerTagEnum::Red, GamePlayer::P2}}) {
        SCOPED_TRACE(c.target);
        Play(true, BotState::Easy, c.reduce);
        ToAStage();
        EXPECT_EQ(hb->winScore, c.target);
        for (int i = 0; i < c.target; ++i) {
            // Checked before each death, so the result may come only with the last one: at a
            // target of 3, two deaths must still leave it open.
            EXPECT_TRUE(results.empty());
            Kill(c.loser);
        }
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        EXPECT_EQ(results[0], c.winner);
        const int stage = hb->stage();
        Frames(4.0f);
        EXPECT_EQ(hb->stage(), stage); // no stage after the end
        EXPECT_EQ(results.size(), 1u);
        End();
    }
}

TEST_F(BirdArena, OnlyABotAnswersRedsFlapsAndNotFromFarUpItsSky) {
    Play(true);
    ToAStage();
    hb->Flap(true);
    EXPECT_EQ(hb->botReactionsPending(), 0);
    End();
    Play(false, BotState::Hard);
    ToAStage();
    hb->Flap(true);
    EXPECT_EQ(hb->botReactionsPending(), 1);
    // The slowest reaction takes 0.15 seconds, so 0.3 is enough for the pending one to be used up.
    ASSERT_TRUE(RunUntil([&] { return hb->botReactionsPending() == 0; }, 0.3f));
    EXPECT_LT(hb->bird(false).T, 0.2f);
    // Blue falls upwards on the screen, so its own sky lies at negative y. This puts it just
    // beyond half way to that edge, where the bot should let red's flap pass.
    hb->bird(false).pos.y = -hb->edgeY() * 0.5f - 0.1f;
    hb->Flap(true);
    EXPECT_EQ(hb->botReactionsPending(), 0);
    // Blue's half belongs to the bot: a tap there flaps nothing.
    const float t = hb->bird(false).T;
    Tap(false);
    // A flap would have set T back towards zero, so a larger T means the tap did nothing.
    EXPECT_GT(hb->bird(false).T, t);
    End();
}

TEST_F(BirdArena, TheBotsWinIsOfferedTheGameHoldsAndAReviveGoesOnWithRedsPoints) {
    Play(false, BotState::Normal);
    ToAStage();
    // The target is 2 here. The bot's death gives red one point, then red's two deaths take blue
    // to 2, which brings the offer in place of a result.
    Kill(PlayerTagEnum::Bot);
    Kill(PlayerTagEnum::Red);
    Kill(PlayerTagEnum::Red);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    const int stage = hb->stage();
    Frames(6.0f);
    EXPECT_EQ(hb->stage(), stage); // no stage behind the offer
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    ASSERT_TRUE(RunUntil([&] { return hb->stage() == stage + 1; }, 4.0f));
    // Only blue's points are wiped by the revive, so blue needs the full target again while red
    // keeps its 1.
    EXPECT_EQ(hb->bluePlayerScore, 0);
    EXPECT_EQ(hb->redPlayerScore, 1);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_TRUE(results.empty());
    End();
}

TEST_F(BirdArena, MatchesAgainstRandomFingersPlayToOneResult) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, false);
        // The fingers stay in red's half, as the other half belongs to the bot in this mode.
        engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 959}}});
        MonkeyPlay(monkey, 600.0f, true);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        End();
    }
    Play(true, BotState::Easy, false);
    // With two players the touches cover the whole screen, so both birds are flapped.
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    MonkeyPlay(monkey, 900.0f, false);
    ASSERT_EQ(results.size(), 1u);
    End();
}

} // namespace
