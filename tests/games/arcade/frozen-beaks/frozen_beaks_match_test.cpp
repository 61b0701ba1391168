// The penguin duel on its authored template: the spawner, the halfway break, the
// revive, the slides and rebounds on the real rink, and whole matches to a result.
#include "games/match_fixture.h"

#include "games/arcade/frozen-beaks/frozen_beaks_bot.h"
#include "games/arcade/frozen-beaks/frozen_beaks_controller.h"
#include "games/arcade/frozen-beaks/frozen_beaks_fish.h"
#include "games/arcade/frozen-beaks/frozen_beaks_penguin.h"
#include "games/arcade/frozen-beaks/register.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/monkey.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <cmath>

namespace frozen_beaks_test {
namespace {

using games_test::kFrame;
using State = frozen_beaks::PinguinoState;
constexpr int kEntry = 65;

// Each test calls Play first, which sets game and c. A test that plays several matches in a loop
// calls Leave(game) before the next Play points both at a new match.
class FrozenBeaksWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/frozen-beaks");
        RegisterFrozenBeaks(world());
    }

    // The settings, the template, and the count run out: play has begun.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("FrozenBeaks");
        ASSERT_NE(game, nullptr);
        c = game->GetComponentInChildren<FrozenBeaksGameController>();
        ASSERT_NE(c, nullptr);
        Run(2.2f);
        ASSERT_EQ(manager->gameState, GameState::PLAY);
        // Reports made while the match was starting are dropped, so whatever a test later finds in
        // scores comes from its own steps.
        scores.clear();
    }

    FrozenBeaksPinguino* Red() const { return c->RedPinguino.get(); }
    FrozenBeaksPinguino* Blue() const { return c->BluePinguino.get(); }

    // A penguin sliding from `from` toward the point `to`.
    void Slide(FrozenBeaksPinguino* p, glm::vec2 from, glm::vec2 to) {
        // The forward position is a point on the rink, not a direction, and the rotation is left
        // as it was. A test that depends on the facing at the start sets it itself, as the rebound
        // test does.
        p->transform().setPosition({from, 0.0f});
        p->forwardPosition = {to, 0.0f};
        p->stateMoving = State::Flying;
    }

    // Unit direction from where the penguin stands to its forward point. From (5, -10) toward (5,
    // 40) the difference is (0, 50), which gives (0, 1). The two points must differ, since a zero
    // vector has no direction to normalize.
    glm::vec2 Heading(const FrozenBeaksPinguino* p) const {
        const glm::vec3 d = p->forwardPosition - p->transform().position();
        return glm::normalize(glm::vec2(d.x, d.y));
    }

    // Returns false and does nothing when no break is open, so the whole-match test can call it on
    // every frame.
    bool PressContinue() {
        if (!c->continueShowing())
            return false;
        c->btnContinueOnClick();
        CloseAds();
        return true;
    }

    engine::Object* game = nullptr;
    FrozenBeaksGameController* c = nullptr;
};

TEST_F(FrozenBeaksWorld, TheSpawnerAddsOneTwoOrThreeFishATickAndMayOvershootTheLimit) {
    Play(true);
    struct Case {
        int timeBefore, onIce, scheduled, after;
    };
    // The rate goes by the time after the tick has added its 2 s: 60 becomes 62 and gives three
    // fish, where 60 itself would still give two.
    const Case cases[] = {
        {22, 5, 1, 6},   // up to 24 s: one a tick
        {40, 5, 2, 7},   // up to 60 s: two
        {60, 29, 3, 32}, // then three, past the limit of 30 from 29
        {60, 30, 0, 30}, // none at the limit
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.timeBefore << " s, " << k.onIce << " on the ice");
        c->StopAllRoutines(); // the test ticks by hand
        c->timeInGame = k.timeBefore;
        c->currentPesci = k.onIce;
        // Cleared so that the check below sees the fish of this tick alone, not those of the case
        // before.
        c->timesForSpawnPesci = 0;
        c->SpawnerTick();
        EXPECT_EQ(c->timeInGame, k.timeBefore + 2);
        EXPECT_EQ(c->timesForSpawnPesci, k.scheduled);
        Run(1.1f); // every delay is within 0..1 s
        // The limit is tested once for the whole tick and not for each fish, so 29 lets all three
        // through and ends at 32.
        EXPECT_EQ(c->currentPesci, k.after);
    }
}

TEST_F(FrozenBeaksWorld, TheHalfwayBreakOpensOnceAtHalfTheTargetRoundedDown) {
    struct Case {
        bool reduce;
        int half;
    };
    // The reduced match has a target of 15 instead of 30, and half of 15 rounds down to 7. Each
    // case needs a match of its own because the break opens once per match.
    for (const Case& k : {Case{false, 15}, Case{true, 7}}) {
        SCOPED_TRACE(k.half);
        Play(true, BotState::Easy, k.reduce);
        // Stops one point short, at 14 or 6, so the next single point is the one that must open
        // the break.
        for (int i = 1; i < k.half; ++i)
            c->UpdateScore(GamePlayer::P1, 1);
        EXPECT_FALSE(c->continueShowing());
        c->UpdateScore(GamePlayer::P1, 1);
        EXPECT_TRUE(c->continueShowing());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), FrozenBeaksGameController::kBreakTimeScale);
        EXPECT_TRUE(PressContinue());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // Blue reaching the same count later opens no second break.
        for (int i = 0; i < k.half; ++i)
            c->UpdateScore(GamePlayer::P2, 1);
        EXPECT_FALSE(c->continueShowing());
        Leave(game);
    }
}

TEST_F(FrozenBeaksWorld, CountsStayWithinZeroAndTheTargetAndTheTargetEndsTheMatch) {
    Play(true, BotState::Easy, true);
    c->UpdateScore(GamePlayer::P2, -3);
    EXPECT_EQ(c->bluePlayerScore, 0);
    c->hasShowedContinue = true; // no break in the way
    // 40 is far past the reduced target of 15. The stored count and the reported one must both
    // stop at 15, and the match must end exactly once.
    c->UpdateScore(GamePlayer::P2, 40);
    EXPECT_EQ(c->bluePlayerScore, 15);
    EXPECT_EQ(Reported(GamePlayer::P2), 15);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P2);
}

TEST_F(FrozenBeaksWorld, AReviveSetsOnlyTheBotsCountToZeroAndPlayGoesOn) {
    Play(false, BotState::Normal, true);
    c->hasShowedContinue = true;
    c->UpdateScore(GamePlayer::P1, 5);
    // 15 is the reduced target, so the bot has won here. Against a bot that brings the revive
    // offer first, and no result may be out yet.
    c->UpdateScore(GamePlayer::P2, 15);
    ASSERT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_TRUE(results.empty());
    hub->RevivalBotModeCompletedFunc.Invoke();
    // Time scale is global, so it is put back by hand and nothing after this depends on what the
    // offer left it at.
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(c->bluePlayerScore, 0);
    EXPECT_EQ(c->redPlayerScore, 5);
    // The cleared count has to be reported as well as stored: the last report must be blue's.
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().player, GamePlayer::P2);
    EXPECT_EQ(scores.back().type, NotiForInterAds::ScoreNotiType::HasScore);
    EXPECT_EQ(manager->gameState, GameState::PLAY);
}

TEST_F(FrozenBeaksWorld, ASlideFacesTheWayItGoesWhereverItStarts) {
    Play(true);
    // Straight up the rink from well off the centre line: the facing is 0, where
    // reading the forward point as a direction would tilt it.
    Slide(Red(), {5.0f, -10.0f}, {5.0f, 40.0f});
    Run(0.1f);
    float z = Red()->transform().eulerAngles().z;
    // Folds an angle from 0..360 into -180..180, so that a tiny tilt the other way, such as 359.8,
    // reads as -0.2 and passes the check around zero.
    z = z > 180.0f ? z - 360.0f : z;
    // Taking the point (5, 40) as a direction would tilt the penguin by about 7 degrees, well
    // outside this tolerance.
    EXPECT_NEAR(z, 0.0f, 0.5f);
    EXPECT_GT(Red()->transform().position().y, -10.0f + 0.5f);
}

TEST_F(FrozenBeaksWorld, SlidesReboundFromTheRealWalls) {
    Play(true);
    // Makes the diagonals unit vectors, so they compare directly with Heading and their dot
    // products are plain cosines.
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* name;
        glm::vec2 from, toward;
        glm::vec2 heading; // after the rebound
    };
    const Case cases[] = {
        // Up and to the right into the right wall: back left, still going up.
        {"side wall", {7.0f, 0.0f}, {s, s}, {-s, s}},
        // Into the top right corner: straight back the way it came.
        {"corner", {7.0f, 13.7f}, {s, s}, {-s, -s}},
        {"end wall", {0.0f, 13.7f}, {s, s}, {s, -s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The forward point lies 30 units off, well beyond the walls, so the slide meets a wall
        // before it could get there.
        Slide(Red(), k.from, k.from + k.toward * 30.0f);
        Red()->transform().setEulerAngles({0, 0, frozen_beaks::FacingAngle(k.toward, true)});
        // The dot product starts at 1 and drops to 0 after a side or end wall and to -1 after a
        // corner, so 0.5 detects all three rebounds.
        ASSERT_TRUE(RunUntil([&] { return glm::dot(Heading(Red()), k.toward) < 0.5f; }, 1.0f));
        const glm::vec2 h = Heading(Red());
        EXPECT_NEAR(h.x, k.heading.x, 0.15f);
        EXPECT_NEAR(h.y, k.heading.y, 0.15f);
        // One rebound only: a few frames later it still heads the same way.
        Run(0.1f);
        // 0.95 allows a drift of about 18 degrees; a second rebound would turn the heading much
        // further.
        EXPECT_GT(glm::dot(Heading(Red()), h), 0.95f);
    }
}

TEST_F(FrozenBeaksWorld, AWalkingPenguinKnocksARestingOneIntoAWalkOfItsOwn) {
    Play(true);
    Blue()->transform().setPosition({0.0f, 0.0f, 0.0f});
    Blue()->stateMoving = State::Idle;
    Red()->transform().setPosition({0.0f, -1.4f, 0.0f});
    Red()->stateMoving = State::Walking;
    Red()->autoWalking = true; // walks up into blue on its own
    Red()->forwardPosition = {0.0f, 40.0f, 0.0f};
    ASSERT_TRUE(RunUntil([&] { return Blue()->stateMoving == State::Walking; }, 1.0f));
    EXPECT_TRUE(Blue()->autoWalking);
    // Blue's new forward point must lie well ahead in the direction red was walking, not just a
    // nudge away.
    EXPECT_GT(Blue()->forwardPosition.y, Blue()->transform().position().y + 10.0f);
}

TEST_F(FrozenBeaksWorld, AFishIsEatenOnlyAfterItLandsAndCountsOnce) {
    Play(true);
    c->StopAllRoutines();
    // With the routines stopped this is the only fish, so the lookup below can find no other and
    // the count must return to 0 once it is eaten.
    c->SpawnPesci();
    FrozenBeaksPoolPesci* fish = game->GetComponentInChildren<FrozenBeaksPoolPesci>();
    ASSERT_NE(fish, nullptr);
    Run(0.2f);
    EXPECT_FALSE(fish->CanCollected());
    // Red stands where it lands before it lands.
    Red()->transform().setPosition(fish->finalPos);
    Run(0.3f);
    EXPECT_EQ(c->redPlayerScore, 0);
    ASSERT_TRUE(RunUntil([&] { return c->redPlayerScore > 0; }, 2.0f));
    // Red is left on the spot for another second, which would show the same fish being counted
    // again.
    Run(1.0f);
    EXPECT_EQ(c->redPlayerScore, 1);
    EXPECT_EQ(c->currentPesci, 0);
}

TEST_F(FrozenBeaksWorld, APenguinInAHoleFallsAndWalksBackToItsStart) {
    Play(true);
    const glm::vec3 start = Red()->startingPosition;
    Red()->transform().setPosition({4.2f, -5.0f, 0.0f}); // the authored hole
    Run(0.1f);
    EXPECT_EQ(Red()->stateMoving, State::Falling);
    ASSERT_TRUE(RunUntil([&] { return Red()->stateMoving == State::MovingToStarting; }, 2.5f));
    ASSERT_TRUE(RunUntil([&] { return Red()->stateMoving == State::Idle; }, 5.0f));
    EXPECT_NEAR(glm::length(Red()->transform().position() - start), 0.0f, 1e-3f);
    EXPECT_EQ(c->redPlayerScore, 0);
}

TEST_F(FrozenBeaksWorld, TheBotsLevelSetsItsReachBlindSlideTurningAndSkippedSteps) {
    struct Case {
        BotState level;
        float reach, blind, turn, skipped;
    };
    const Case cases[] = {{BotState::Easy, 10, 5, 500, 5.0f / 15},
                          {BotState::Normal, 15, 7, 700, 7.0f / 15},
                          {BotState::Hard, 20, 10, 1000, 10.0f / 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.level));
        Play(false, k.level);
        FrozenBeaksBot* bot = Blue()->frozenBeaksBot.get();
        ASSERT_NE(bot, nullptr);
        EXPECT_TRUE(bot->enabled());
        EXPECT_FLOAT_EQ(bot->RayCastPos.y, -k.reach);
        EXPECT_FLOAT_EQ(bot->timeFlying, k.blind);
        EXPECT_FLOAT_EQ(bot->rotationSpeed, k.turn);
        int skipped = 0;
        const int steps = 3000;
        for (int i = 0; i < steps; ++i) {
            // Put back before every step, so a position that is still exactly this one means the
            // step was skipped, and the bot never gets to its target.
            Blue()->transform().setPosition({0.0f, 5.0f, 0.0f});
            bot->SteerToward({3.0f, 0.0f, 0.0f});
            skipped += Blue()->transform().position() == glm::vec3(0.0f, 5.0f, 0.0f);
        }
        // Skipping is random. Over 3000 steps the share has a standard deviation of at most about
        // 0.009, so 0.04 leaves room for chance yet still tells the levels apart, the closest
        // being 5/15 and 7/15.
        EXPECT_NEAR(static_cast<float>(skipped) / steps, k.skipped, 0.04f);
        Leave(game);
    }
}

// ---- whole matches ---------------------------------------------------------------

TEST_F(FrozenBeaksWorld, TheBotAgainstRandomFingersPlaysEachLevelToAResult) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, true);
        engine::Monkey monkey(7, {engine::ScreenRect{{0, 0}, {1080, 960}}});
        PlayOut(900.0f, [&](long) {
            // The halfway break waits for its button, so it is pressed here instead of being left
            // to a random tap.
            PressContinue();
            monkey.Step(world().input(), kFrame);
        });
        ASSERT_EQ(manager->gameState, GameState::END);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::None);
        // A match that went through an offer is accepted whatever the counts say, because a revive
        // sets the bot's count back to 0.
        EXPECT_TRUE(c->redPlayerScore >= 15 || c->bluePlayerScore >= 15 || !offers.empty());
        Leave(game);
    }
}

} // namespace
} // namespace frozen_beaks_test
