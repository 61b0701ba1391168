// Rat race's rules on the real template: running and spinning, the stun and its
// renewal, the paws' pace and free draw, the cheese, the bot's strengths and the
// hold behind the revive offer.
#include "rat_race_fixture.h"

#include <glm/geometric.hpp>

namespace rat_race_test {
namespace {

// Checks the rules in a running arena, setting up by hand what chance would otherwise decide.
// Arena starts the match and waits out the count; CalmPaws then stops the strikes, so that a rat
// is stunned only when a test wants it. Place puts a rat on the cheese or under a paw, and the
// frames that follow let the game notice the contact itself. Results are read from the rats and
// paws and from the scores and offers the shell received. The pace and difficulty tables are
// checked without a world.
class RatRules : public RatWorld {};

// ---- running ----------------------------------------------------------------------

TEST_F(RatRules, APressOnTheHalfRunsTheRatAlongItsFacingAndTheReleaseSpinsItAgain) {
    Arena();
    CalmPaws();
    RatRacePlayerControl* red = Rat(true);
    const int finger = NextFinger();
    world().input().Push({finger, engine::PointerEvent::Down, {540.0f, 300.0f}});
    world().Frame(kFrame);
    ASSERT_TRUE(red->Running());
    // Kept from the moment of the press: the run must hold this direction, so the unit velocity
    // 0.2 s later has a dot product of 1 with it.
    const glm::vec3 dir = red->directionRun;
    Frames(0.2f);
    const glm::vec3 v = red->body.get()->velocity();
    EXPECT_NEAR(glm::dot(glm::normalize(v), dir), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(v), red->Speed, 0.05f);
    EXPECT_FALSE(red->rotating.get()->IsRotating);
    EXPECT_FALSE(Rat(false)->Running()) << "red's half drives only red";
    world().input().Push({finger, engine::PointerEvent::Up, {540.0f, 300.0f}});
    world().Frame(kFrame);
    EXPECT_FALSE(red->Running());
    EXPECT_TRUE(red->rotating.get()->IsRotating);
}

TEST_F(RatRules, AStunLastsTwoSecondsASecondHitRenewsItAndAPressDuringItDoesNothing) {
    Arena();
    CalmPaws();
    RatRacePlayerControl* red = Rat(true);
    red->AttackedByCat();
    red->ButtonRunPointerDown();
    EXPECT_FALSE(red->Running());
    Frames(1.5f);
    ASSERT_TRUE(red->IsAttacked);
    red->AttackedByCat(); // the stun starts again
    // The second hit came at 1.5 s, so the stun now ends at 3.5 s instead of 2.0 s. This wait
    // stops at 3.3 s, still stunned, and the next one at 3.7 s, free.
    Frames(1.8f);
    EXPECT_TRUE(red->IsAttacked) << "3.3 s after the first hit, 1.8 s after the second";
    EXPECT_TRUE(red->EffectAttacked.get()->activeSelf());
    Frames(0.4f);
    EXPECT_FALSE(red->IsAttacked);
    EXPECT_TRUE(red->rotating.get()->IsRotating);
    EXPECT_FALSE(red->EffectAttacked.get()->activeSelf());
    // A press held through the stun that moves afterwards runs the stored way.
    red->ButtonRunPointerDown();
    const glm::vec3 stored = red->directionRun;
    red->AttackedByCat();
    red->ButtonRunPointerHold();
    EXPECT_FALSE(red->Running());
    Frames(2.2f);
    red->ButtonRunPointerHold();
    EXPECT_TRUE(red->Running());
    // The rat has been spinning again since the stun ended, so its facing has moved on. Exact
    // equality shows that the hold reuses the direction stored by the press.
    EXPECT_EQ(red->directionRun, stored);
}

TEST_F(RatRules, AStrikingPawOverARatStunsIt) {
    Arena();
    CalmPaws();
    CatHandItem* paw = Paws()->CatHandItems.front().get();
    RatRacePlayerControl* red = Rat(true);
    red->rotating.get()->IsRotating = false;
    // Place takes only x and z from the paw and keeps the rat's own height, so the rat stays on
    // the floor.
    Place(red, paw->transform().position());
    paw->ShowCatHand(glm::vec4(1.0f));
    ASSERT_TRUE(RunUntil([&] { return red->IsAttacked; }, 1.0f));
    EXPECT_GT(red->StunLeft(), 1.5f);
}

// ---- paws -------------------------------------------------------------------------

TEST(RatRacePaws, TheStrikesQuickenAtThirtyAndSixtySecondsOfThePawsClock) {
    struct Case {
        float t, speed, wait;
    };
    // Both sides of each threshold are covered: 29 still has the first pace and 30 already the
    // second. The row at 600 shows that the pace does not rise again after 60.
    const Case cases[] = {{1.0f, 1.0f, 1.0f},  {29.0f, 1.0f, 1.0f},  {30.0f, 1.5f, 0.5f},
                          {59.0f, 1.5f, 0.5f}, {60.0f, 2.0f, 0.35f}, {600.0f, 2.0f, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const CatsHandControl::Pace p = CatsHandControl::PaceAt(c.t);
        EXPECT_FLOAT_EQ(p.speed, c.speed);
        EXPECT_FLOAT_EQ(p.wait, c.wait);
    }
}

TEST_F(RatRules, ThePawsClockStartsAtOneAndPawsStrikeFasterAsItRuns) {
    Arena();
    CatsHandControl* paws = Paws();
    paws->timePlay = 0.0f;
    paws->StartControl();
    EXPECT_FLOAT_EQ(paws->timePlay, 1.0f);
    // Started again one second short of 30: its first tick reaches it.
    paws->timePlay = 29.0f;
    // Read before StartControl, so a strike made by the start itself would count too.
    const int before = paws->strikes();
    paws->StartControl();
    EXPECT_FLOAT_EQ(paws->timePlay, 30.0f);
    Frames(2.05f);
    // Two seconds at half a second a strike, each shown at speed 1.5.
    EXPECT_GE(paws->strikes() - before, 4);
    bool quick = false;
    // Which paw strikes is left to the draw, so it is enough that one of them is showing at the
    // faster speed.
    for (const auto& h : paws->CatHandItems)
        quick = quick || (h.get()->IsShowing && h.get()->Speed() == 1.5f);
    EXPECT_TRUE(quick);
}

TEST_F(RatRules, WithEveryPawShowingAStrikeIsSkippedAndNothingHangs) {
    Arena();
    CatsHandControl* paws = Paws();
    for (const auto& h : paws->CatHandItems) {
        h.get()->ShowCatHand(glm::vec4(1.0f));
        h.get()->SetSpeedOfAnimation(0.01f); // they stay down
    }
    const int strikes = paws->strikes();
    const int skipped = paws->skipped();
    // At the opening pace of one strike a second, several draws fall due in this time, and each
    // finds no free paw.
    Frames(3.0f);
    EXPECT_EQ(paws->strikes(), strikes);
    EXPECT_GT(paws->skipped(), skipped);
    // Once one is free again it is the one drawn.
    CatHandItem* freed = paws->CatHandItems[3].get();
    freed->HideCatHand();
    freed->SetSpeedOfAnimation(1.0f);
    ASSERT_TRUE(RunUntil([&] { return paws->strikes() > strikes; }, 2.0f));
    EXPECT_TRUE(freed->IsShowing);
}

// ---- cheese -----------------------------------------------------------------------

TEST_F(RatRules, ACatchScoresForTheRatsSideWithTheNoticeAndTheNextPieceIsElsewhere) {
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red" : "blue");
        Arena();
        CalmPaws();
        const int spawn = Cheese()->lastSpawn;
        engine::Object* piece = Piece();
        ASSERT_NE(piece, nullptr);
        Place(Rat(red), piece->transform().position());
        // The catch shows as a change of the current piece. The old pointer is only compared,
        // never read.
        ASSERT_TRUE(RunUntil([&] { return Cheese()->current.get() != piece; }, 1.0f));
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back().player, red ? GamePlayer::P1 : GamePlayer::P2);
        EXPECT_EQ(scores.back().score, 1);
        EXPECT_TRUE(scores.back().isNoti);
        EXPECT_NE(Cheese()->lastSpawn, spawn);
        EXPECT_EQ(Reported(red ? GamePlayer::P2 : GamePlayer::P1), 0);
        Leave(game);
    }
}

// ---- the bot ----------------------------------------------------------------------

TEST(RatRaceBotLevels, EachStrengthHasItsValueAndOneOutsideThemPlaysEasy) {
    const std::array<float, 3> levels{1.0f, 0.8f, 0.5f};
    struct Case {
        int level;
        float difficulty;
    };
    // 3, -1 and 9 have no entry in the three levels; they must give the first value, 1.0, and not
    // index past the array.
    const Case cases[] = {{0, 1.0f}, {1, 0.8f}, {2, 0.5f}, {3, 1.0f}, {-1, 1.0f}, {9, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(
            RatRaceGameController::DifficultyFor(static_cast<BotState>(c.level), levels),
            c.difficulty);
    }
}

TEST_F(RatRules, TheBotRunsAtTheCheeseItFacesAndBlueTouchesNoLongerDriveIt) {
    Arena(false, BotState::Easy);
    CalmPaws();
    RatRacePlayerControl* blue = Rat(false);
    EXPECT_TRUE(Bot()->IsPlaying);
    EXPECT_FALSE(system->Buttons[1].get()->Cantouch);
    const int pieces = Reported(GamePlayer::P2);
    // The bot has to wait until its spin faces the cheese, hence the long limit. With the paws
    // calmed no stun can delay it.
    ASSERT_TRUE(RunUntil([&] { return Reported(GamePlayer::P2) > pieces; }, 30.0f));
    EXPECT_FALSE(blue->IsAttacked);
}

// ---- the revive offer -------------------------------------------------------------

TEST_F(RatRules, TheOfferHoldsTheMatchAndAReviveClearsOnlyTheBotsPoints) {
    Arena(false, BotState::Hard);
    CalmPaws();
    system->P1Score = 1;
    // One point short of the target, so a single catch by blue decides the match and opens the
    // offer.
    system->P2Score = system->maxScore - 1;
    Place(Rat(false), Piece()->transform().position());
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 1.0f));
    EXPECT_TRUE(system->Holding());
    // Behind the offer: a red catch does not count, the paws and the bot wait.
    Paws()->StartControl();
    const int strikes = Paws()->strikes();
    Place(Rat(true), Piece()->transform().position());
    Frames(3.0f);
    EXPECT_EQ(system->P1Score, 1);
    EXPECT_EQ(Paws()->strikes(), strikes);
    EXPECT_TRUE(results.empty());
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    ReleaseNotice();
    world().Frame(kFrame);
    EXPECT_EQ(system->P2Score, 0);
    EXPECT_EQ(system->P1Score, 1);
    EXPECT_EQ(Reported(GamePlayer::P2), 0);
    // The bot can win again: the offer opens a second time.
    CalmPaws();
    system->P2Score = system->maxScore - 1;
    // Red was set down on the cheese during the hold and could take the piece first, so it is
    // moved out of the way before blue is placed.
    Place(Rat(true), {4.0f, 0.0f, -7.0f});
    Place(Rat(false), Piece()->transform().position());
    // The offers are not cleared in between, so the second one makes the count two.
    ASSERT_TRUE(RunUntil([&] { return offers.size() == 2u; }, 1.0f));
}

} // namespace
} // namespace rat_race_test
