// The ring's rules on the real template: who catches, who scores, who throws by
// itself, the free aimed shot, the lost potato's time-out, the hold behind the
// revive offer and the bot's throw test.
#include "hot_potato_fixture.h"

#include <cmath>

namespace hot_potato_test {
namespace {

class PotatoRules : public PotatoWorld {};

// ---- catching ---------------------------------------------------------------------

TEST_F(PotatoRules, OnlyTheNextCharacterInIdOrderCatches) {
    Ring();
    for (int holder = 0; holder < HotPotatoCharacter::NUM_CHAR; ++holder) {
        const int next = (holder + 1) % HotPotatoCharacter::NUM_CHAR;
        const int across = (holder + 3) % HotPotatoCharacter::NUM_CHAR;
        const int behind = (holder + 5) % HotPotatoCharacter::NUM_CHAR;
        for (int target : {next, behind, across}) {
            SCOPED_TRACE("holder " + std::to_string(holder) + " at " + std::to_string(target));
            potato->Reset();
            gm->SetP1Score(0); // the lost throws must not end the match
            gm->SetP2Score(0);
            // Straight through the target's body; only the next one keeps it.
            ThrowFrom(holder, At(target));
            ASSERT_TRUE(RunUntilSettled(3.0f));
            if (target == next) {
                EXPECT_FALSE(potato->IsRemoved);
                EXPECT_EQ(potato->HolderID, next);
            } else {
                EXPECT_TRUE(potato->IsRemoved);
                EXPECT_EQ(potato->HolderID, holder) << "a lost potato keeps its thrower";
            }
            ReleaseNotice();
            gm->StopAllRoutines(); // no reset in the middle of the next throw
        }
    }
}

TEST_F(PotatoRules, ALostPotatoScoresOnceForTheSideThatDidNotThrowWithTheNotice) {
    struct Case {
        int thrower;
        GamePlayer scorer;
    };
    const Case cases[] = {
        {0, GamePlayer::P2}, {2, GamePlayer::P2}, {3, GamePlayer::P1}, {5, GamePlayer::P1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("thrower " + std::to_string(c.thrower));
        Ring();
        const glm::vec2 from = At(c.thrower);
        // Straight away from the ring's centre: nobody is there.
        ThrowFrom(c.thrower, from * 3.0f);
        ASSERT_TRUE(RunUntilSettled(3.0f));
        EXPECT_TRUE(potato->IsRemoved);
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back().player, c.scorer);
        EXPECT_EQ(scores.back().score, 1);
        EXPECT_TRUE(scores.back().isNoti);
        EXPECT_EQ(Points(GamePlayer::P1) + Points(GamePlayer::P2), 1);
        Leave(game);
    }
}

TEST_F(PotatoRules, APotatoThatStopsInFlightIsLostAfterTheTimeOut) {
    Ring();
    ThrowFrom(2, {0.0f, 0.0f});        // red throws
    Body()->setVelocity({0.0f, 0.0f}); // stalled halfway: never out of range
    EXPECT_FALSE(RunUntil([&] { return potato->IsRemoved; }, potato->flightTimeout - 0.3f));
    EXPECT_TRUE(RunUntil([&] { return potato->IsRemoved; }, 0.6f));
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
}

TEST_F(PotatoRules, AfterAPointThePotatoComesBackToCharacterZeroOrFiveForAFreeShot) {
    Ring();
    for (int point = 0; point < 4; ++point) {
        ThrowFrom(potato->HolderID, At(potato->HolderID) * 3.0f);
        ASSERT_TRUE(RunUntilSettled(3.0f));
        ReleaseNotice();
        ASSERT_TRUE(RunUntil([&] { return !potato->IsRemoved; }, gm->resetDelay + 0.5f));
        EXPECT_TRUE(gm->firstShot);
        EXPECT_TRUE(potato->HolderID == 0 || potato->HolderID == 5) << potato->HolderID;
    }
}

// ---- turning and throwing ---------------------------------------------------------

TEST_F(PotatoRules, TheFreeShotIsAimedAtTheNextCharacterAndWaitsUnturnedForTheTap) {
    Ring();
    HotPotatoCharacter* holder = Char(0);
    const float before = holder->Angle();
    const glm::vec2 toNext = glm::normalize(At(1) - At(0));
    EXPECT_NEAR(glm::dot(holder->Down(), toNext), 1.0f, 1e-4f);
    Frames(3.0f);
    EXPECT_FLOAT_EQ(holder->Angle(), before) << "no turn before the free shot";
    EXPECT_FALSE(potato->IsFlying);
    // A tap on red's half throws it, and the next character catches it.
    TapAt({540.0f, 400.0f});
    EXPECT_TRUE(potato->IsFlying || potato->HolderID == 1);
    ASSERT_TRUE(RunUntilSettled(2.0f));
    EXPECT_EQ(potato->HolderID, 1);
    EXPECT_FALSE(potato->IsRemoved);
}

TEST_F(PotatoRules, OnlyTheHolderThrowsByItselfAtItsAutoThrowAngle) {
    Ring();
    gm->AttachPotatoToCharacter(1);
    gm->firstShot = false;
    // A watcher whose way to the potato is its own auto-throw angle keeps
    // watching; the potato stays in hand.
    const glm::vec2 held = glm::vec2(potato->transform().position());
    for (int id : {0, 2, 3}) {
        Char(id)->autoThrowAngle = hot_potato::LookAngle(held - At(id), 0.0f);
        Char(id)->OnInput(false);
        EXPECT_TRUE(hot_potato::InAutoThrowWindow(Char(id)->Angle(), Char(id)->autoThrowAngle));
    }
    EXPECT_FALSE(potato->IsFlying);
    EXPECT_EQ(potato->HolderID, 1);
    // The holder in its window throws, along its own down side.
    Char(1)->SetAngle(Char(1)->autoThrowAngle + 10.0f + 360.0f);
    Char(1)->OnInput(false);
    ASSERT_TRUE(potato->IsFlying);
    const glm::vec2 v = Body()->velocity();
    EXPECT_NEAR(glm::dot(glm::normalize(v), Char(1)->Down()), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(v), potato->flySpeed, 1e-3f);
}

TEST_F(PotatoRules, TheTurnQuickensThroughARallyUpToCharacterZerosMaximum) {
    Ring();
    // Its own throw is put half a turn off, beyond what the holder turns here.
    Char(0)->autoThrowAngle += 180.0f;
    gm->firstShot = false;
    const float start = gm->currentRotateSpeed;
    Frames(1.5f);
    EXPECT_NEAR(gm->currentRotateSpeed, start + 1.5f * Char(0)->rotateSpeedAccel, 0.5f);
    gm->currentRotateSpeed = Char(0)->rotateSpeedMax + 5.0f;
    Frames(0.5f);
    EXPECT_FLOAT_EQ(gm->currentRotateSpeed, Char(0)->rotateSpeedMax + 5.0f);
    gm->ResetToFirstShot();
    EXPECT_FLOAT_EQ(gm->currentRotateSpeed, Char(potato->HolderID)->rotateSpeed);
}

// ---- the revive offer -------------------------------------------------------------

TEST_F(PotatoRules, AfterTheBotsWinningPointTheMatchHoldsBehindTheOfferUntilTheRevive) {
    Ring(false, BotState::Hard);
    gm->SetP2Score(gm->scoreToWinOrLose - 1);
    ThrowFrom(0, At(0) * 3.0f); // red loses it: blue reaches the target
    ASSERT_TRUE(RunUntilSettled(3.0f));
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(gm->Holding());
    const float angle = Char(1)->Angle();
    const std::size_t reports = scores.size();
    // Slowed time goes on behind the popup: nothing turns, resets or scores.
    Frames(4.0f);
    EXPECT_TRUE(potato->IsRemoved) << "no reset behind the offer";
    EXPECT_FLOAT_EQ(Char(1)->Angle(), angle);
    EXPECT_EQ(scores.size(), reports);
    EXPECT_TRUE(results.empty());
    // The watched revive clears blue's points and the ring plays on.
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    ReleaseNotice();
    world().Frame(kFrame);
    EXPECT_EQ(Reported(GamePlayer::P2), 0);
    EXPECT_TRUE(RunUntil([&] { return !potato->IsRemoved && gm->firstShot; }, 3.0f));
    EXPECT_TRUE(results.empty());
}

// ---- the bot's throw test ---------------------------------------------------------

TEST(HotPotatoAngles, TheBotThrowsOnlyJustAfterItsClockwiseTurnPassesTheThrowAngle) {
    struct Case {
        float angle, t;
        bool passed;
    };
    const Case cases[] = {
        {299.0f, 300.0f, true},  {301.0f, 300.0f, false}, {121.0f, 300.0f, true},
        {119.0f, 300.0f, false}, {359.0f, 10.0f, true},   {5.0f, 10.0f, true},
        {11.0f, 10.0f, false},   {185.0f, 10.0f, false},  {300.0f, 300.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " vs " + std::to_string(c.t));
        EXPECT_EQ(hot_potato::PassedThrowAngle(c.angle, c.t), c.passed);
    }
}

TEST(HotPotatoAngles, TheAutoThrowWindowIsFifteenDegreesEitherWayWhateverTheTurns) {
    struct Case {
        float angle, autoAngle;
        bool in;
    };
    const Case cases[] = {
        {-110.0f, -110.0f, true}, {-96.0f, -110.0f, true},   {-124.0f, -110.0f, true},
        {-95.0f, -110.0f, false}, {-125.0f, -110.0f, false}, {250.0f, -110.0f, true},
        {-470.0f, -110.0f, true}, {-830.0f, -110.0f, true},  {70.0f, -110.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle));
        EXPECT_EQ(hot_potato::InAutoThrowWindow(c.angle, c.autoAngle), c.in);
    }
}

TEST_F(PotatoRules, ABotWithNoAimErrorThrowsExactlyAsItPassesItsNextCharacter) {
    Ring(false, BotState::Hard);
    auto* bot = Char(3)->GetComponent<HotPotatoBotControl>();
    ASSERT_NE(bot, nullptr);
    bot->randomAngleRange = {0.0f, 0.0f, 0.0f};
    bot->nextThrowAngle = bot->GetRandomThrowAngle();
    EXPECT_FLOAT_EQ(bot->nextThrowAngle, bot->nextCharAngle);
    // Character 3 has just caught from 2 and turns on from facing it.
    gm->AttachPotatoToCharacter(3);
    Char(3)->LookAt(At(2));
    gm->firstShot = false;
    gm->currentRotateSpeed = 60.0f; // one degree a frame
    float thrownAt = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!potato->IsFlying)
                thrownAt = Char(3)->Angle();
            return potato->IsFlying;
        },
        5.0f));
    const float facingNext = hot_potato::LookAngle(At(4) - At(3), 0.0f);
    float off = hot_potato::NormalizeAngle(thrownAt - facingNext);
    if (off > 180.0f)
        off -= 360.0f;
    EXPECT_LE(std::abs(off), 1.5f);
    ASSERT_TRUE(RunUntilSettled(2.0f));
    EXPECT_EQ(potato->HolderID, 4);
}

} // namespace
} // namespace hot_potato_test
