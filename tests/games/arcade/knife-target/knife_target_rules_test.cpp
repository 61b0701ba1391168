// The rules that decide a knife target match, on the authored template: when a
// knife comes back, what a flick does, who may take a knife, the score target,
// the bot's pace and the revive.
#include "knife_target_fixture.h"

#include "engine/physics2d/rigidbody2d.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace knife_target_test {
namespace {

// ---- returns -----------------------------------------------------------------

// What happens to the red knife at a time after the first throw: 'T' a throw along
// the field's width (it meets nothing), 'H' a strike of blue's target, 'B' the ball.
struct Act {
    float at;
    char what;
};
struct Look {
    float at;
    bool atRest;
};
struct ReturnCase {
    const char* name;
    std::vector<Act> acts;
    std::vector<Look> looks;
};

const ReturnCase kReturns[] = {
    {"a throw alone comes back after 1 s", {{0.0f, 'T'}}, {{0.95f, false}, {1.05f, true}}},
    {"a strike at 0.2 s is back at 0.45 s",
     {{0.0f, 'T'}, {0.2f, 'H'}},
     {{0.4f, false}, {0.5f, true}}},
    // The first throw's 1 s return is stale once the knife has been thrown again.
    {"thrown again at 0.6 s, the first throw's return leaves it flying",
     {{0.0f, 'T'}, {0.2f, 'H'}, {0.6f, 'T'}},
     {{0.5f, true}, {1.05f, false}, {1.55f, false}, {1.65f, true}}},
    {"after the ball at 0.3 s the throw's own return puts it back; the break's is stale",
     {{0.0f, 'T'}, {0.3f, 'B'}, {1.1f, 'T'}},
     {{1.05f, true}, {1.35f, false}, {2.05f, false}, {2.15f, true}}},
};

class KnifeReturns : public KnifeWorld, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(KnifeReturns, EachThrowIsPutBackByItsOwnReturnsOnly) {
    Play(true);
    STKnife* knife = Knife(true);
    ASSERT_NE(knife, nullptr);
    const ReturnCase& c = GetParam();
    const float t0 = world().clock().time;
    size_t act = 0;
    for (const Look& look : c.looks) {
        while (world().clock().time - t0 < look.at) {
            while (act < c.acts.size() && world().clock().time - t0 >= c.acts[act].at - 1e-4f) {
                switch (c.acts[act].what) {
                case 'T':
                    knife->MoveKnife({1.0f, 0.0f});
                    break;
                case 'H':
                    knife->HitTarget(*Target(false));
                    break;
                case 'B':
                    knife->HitBall();
                    break;
                }
                ++act;
            }
            world().Frame(kFrame);
        }
        SCOPED_TRACE("at " + std::to_string(look.at) + " s");
        EXPECT_EQ(knife->AtRest(), look.atRest);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, KnifeReturns, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- touches -----------------------------------------------------------------

TEST_F(KnifeWorld, AFlickWithoutADragStepLeavesTheKnifeWhereItWasReleasedForASecond) {
    Play(true);
    STKnife* knife = Knife(true);
    const glm::vec2 at{1.5f, -3.0f};
    world().input().Push({1, engine::PointerEvent::Down, Screen(at)});
    world().Frame(kFrame);
    world().input().Push({1, engine::PointerEvent::Up, Screen(at)});
    world().Frame(kFrame);
    world().Frame(kFrame);
    ASSERT_TRUE(knife->isThrow);
    Frames(0.6f);
    EXPECT_NEAR(Pos(*knife).x, at.x, 0.05f);
    EXPECT_NEAR(Pos(*knife).y, at.y, 0.05f);
    EXPECT_FALSE(knife->AtRest());
    Frames(0.5f);
    EXPECT_TRUE(knife->AtRest());
}

TEST_F(KnifeWorld, AFlickThrowsAlongTheLastDragStepAtTheKnifesSpeed) {
    Play(true);
    STKnife* knife = Knife(true);
    world().input().Push({1, engine::PointerEvent::Down, Screen({0.0f, -4.0f})});
    world().Frame(kFrame);
    world().input().Push({1, engine::PointerEvent::Move, Screen({0.0f, -3.5f})});
    world().Frame(kFrame);
    world().input().Push({1, engine::PointerEvent::Up, Screen({0.3f, -3.1f})});
    world().Frame(kFrame);
    const glm::vec2 v = knife->rb->velocity();
    EXPECT_NEAR(glm::length(v), knife->Speed, 0.01f);
    EXPECT_NEAR(v.x / v.y, 0.3f / 0.4f, 0.01f);
}

// Only a finger that begins on a knife's half takes it; against the bot nothing a
// finger does on the top half moves the blue knife.
TEST_F(KnifeWorld, AFingerOnTheOtherHalfNeverTakesAKnife) {
    for (const bool pvp : {true, false}) {
        SCOPED_TRACE(pvp ? "two players" : "bot match");
        Play(pvp);
        STKnife* red = Knife(true);
        STKnife* blue = Knife(false);
        const glm::vec2 blueRest = Pos(*blue);
        world().input().Push({1, engine::PointerEvent::Down, Screen({2.0f, 2.0f})});
        world().Frame(kFrame);
        world().input().Push({1, engine::PointerEvent::Move, Screen({2.0f, 1.0f})});
        world().Frame(kFrame);
        EXPECT_EQ(red->finId, -1);
        EXPECT_TRUE(red->AtRest());
        if (!pvp) {
            EXPECT_EQ(Pos(*blue), blueRest);
        }
        world().input().Push({1, engine::PointerEvent::Up, Screen({2.0f, 1.0f})});
        world().Frame(kFrame);
        EXPECT_TRUE(red->AtRest());
        EXPECT_EQ(blue->isThrow, pvp);
        Leave(game);
    }
}

// ---- scores ------------------------------------------------------------------

TEST_F(KnifeWorld, OnlyTheOtherPlayersTargetScoresAndOncePerThrow) {
    Play(true);
    STKnife* red = Knife(true);
    red->MoveKnife({1.0f, 0.0f});
    red->HitTarget(*Target(true)); // its own: nothing
    EXPECT_EQ(controller->redPlayerScore, 0);
    Frames(1.1f);
    red->MoveKnife({1.0f, 0.0f});
    red->HitTarget(*Target(false));
    red->HitTarget(*Target(false)); // the same throw again
    EXPECT_EQ(controller->redPlayerScore, 1);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
}

TEST_F(KnifeWorld, TheShorterMatchIsWonAtFivePointsTheFullOneAtTen) {
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int target = reduce ? 5 : 10;
        EXPECT_EQ(controller->maxscore, target);
        for (int i = 1; i < target; ++i)
            controller->UpdateScore(false, 1);
        EXPECT_TRUE(results.empty());
        controller->UpdateScore(false, 1);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
        Leave(game);
    }
}

// The revive clears the bot's points only; the popup is raised once however often
// the bot strikes while it is open.
TEST_F(KnifeWorld, ReviveWithRedOnFourAndTheBotOnFiveClearsOnlyTheBot) {
    Play(false, BotState::Hard, true);
    for (int i = 0; i < 4; ++i)
        controller->UpdateScore(true, 1);
    for (int i = 0; i < 5; ++i)
        controller->UpdateScore(false, 1);
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    controller->UpdateScore(false, 1);
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(controller->bluePlayerScore, 0);
    EXPECT_EQ(controller->redPlayerScore, 4);
    EXPECT_EQ(Reported(GamePlayer::P2), 0);
    EXPECT_TRUE(results.empty());
}

// ---- the bot -----------------------------------------------------------------

// First throw 4 s after the start, then one every 3, 2 or 1 s: the return and the
// next try fall due together on Hard, and the return goes first.
TEST_F(KnifeWorld, TheBotThrowsEveryThreeTwoOrOneSeconds) {
    const int expected[] = {4, 5, 10}; // throws in the first 13.5 s
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Play(false, static_cast<BotState>(level));
        // No point may slow time here: red's target is taken off the field.
        Target(true)->object().SetActive(false);
        Frames(13.5f);
        EXPECT_EQ(Bot()->throwsMade(), expected[level]);
        Leave(game);
    }
}

} // namespace
} // namespace knife_target_test
