// The rules that decide a beach ball match: the firing window, the bullet's
// flight, goals after the celebration, the bot's cooldown and aim, the power shot,
// the controls kept per match and the revive.
#include "beach_ball_fixture.h"

#include "services/revive/string_popup_revival_bot_mode.h"
#include "shell/framework/player_control.h"

#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"

#include <glm/geometric.hpp>

namespace beach_test {
namespace {

// Plays short beach ball matches in the test world and checks what the game reports. Field or Play
// brings up a match, Cannon and Bullet pick a piece by side and by index 1 or 2, and taps go in
// through OnInput. Time moves only when a test steps it, so each check belongs to a known moment
// after a goal or shot. Goals and endings are read back through Reported, results and offers.
// Tests that go through several matches destroy the game and run one frame before the next round.
class BeachRules : public BeachWorld {};

// ---- the cannon -------------------------------------------------------------------

TEST_F(BeachRules, ATapFiresOnlyInsideTheWindowWithTheBulletBackAndTheWindowShutsForASecond) {
    Field();
    BeachBallCharacter* c = Cannon(true, 1);
    BeachBallBullet* b = Bullet(true, 1);
    int shots = 0;
    c->OnFireBullet.Add([&] { ++shots; });
    struct Step {
        const char* what;
        float aim;   // degrees off the start
        float after; // seconds run before the tap
        bool returnFirst;
        bool fires;
        bool inFlight; // after the tap
    };
    // The rows run in order on one match, each starting from what the last one left. The shot in
    // row two starts the clock: row four taps 0.05 + 0.5 = 0.55 s after it and is refused, row
    // five at 1.15 s and fires. Reordering rows or changing one delay shifts those that follow.
    const Step steps[] = {
        {"outside the window", 40.0f, 0.0f, false, false, false},
        {"inside the window", 30.0f, 0.0f, false, true, true},
        {"bullet still in flight", 0.0f, 0.05f, false, false, true},
        {"back, but the window is shut", 0.0f, 0.5f, true, false, false},
        {"the window is open again", 0.0f, 0.6f, true, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Run(s.after);
        if (s.returnFirst)
            b->Return();
        // Aimed after the time has run, so the angle at the tap is the row's own whatever the
        // cannon did meanwhile.
        Aim(c, s.aim);
        const int before = shots;
        c->OnInput(std::any(true));
        EXPECT_EQ(shots - before, s.fires ? 1 : 0);
        EXPECT_EQ(b->IsAvailable(), !s.inFlight);
    }
}

TEST_F(BeachRules, TheCannonsSweepClockwiseOnceTheCountIsOverAndNotWhileTimeCrawls) {
    Play(true);
    BeachBallCharacter* c = Cannon(true, 1);
    const glm::vec3 start = c->Up();
    // Half a second falls within the count. The two seconds run after it bring the total to 2.5 s,
    // by which time the sweep must be free to start.
    Run(0.5f);
    EXPECT_NEAR(c->AngleFromStart(), 0.0f, 1e-3f) << "still during the count";
    Run(2.0f);
    c->rotateSpeed = 90.0f;
    Aim(c, 0.0f);
    Run(0.25f);
    const glm::vec3 now = c->Up();
    EXPECT_GT(c->AngleFromStart(), 10.0f);
    // This is the z of the cross product of the two up vectors, negative when the second lies
    // clockwise of the first. From (0, 1) to (0.38, 0.92) it gives 0 * 0.92 - 1 * 0.38 = -0.38.
    EXPECT_LT(start.x * now.y - start.y * now.x, 0.0f) << "clockwise on screen";
    engine::Time::setTimeScale(0.1f);
    const float held = c->AngleFromStart();
    Run(0.5f);
    EXPECT_NEAR(c->AngleFromStart(), held, 1e-3f);
    // The time scale is shared engine state, so it goes back to 1 for whatever runs next. The
    // checks above are EXPECTs, which let the test get here even when one fails.
    engine::Time::setTimeScale(1.0f);
}

// ---- the bullet -------------------------------------------------------------------

TEST_F(BeachRules, ABulletOffTheScreenReturnsAndOneOnAWallBouncesWithItsSidewaysSpeedReversed) {
    Field();
    PlaceBall({0.0f, -3.0f}); // out of every shot's way below
    BeachBallCharacter* c = Cannon(true, 2);
    BeachBallBullet* b = Bullet(true, 2);
    // Aimed 30 degrees right: the right wall first.
    Aim(c, 30.0f);
    c->OnInput(std::any(true));
    ASSERT_FALSE(b->IsAvailable());
    const glm::vec2 v0 = Body(b)->velocity();
    EXPECT_NEAR(glm::length(v0), b->speed, 1e-3f);
    ASSERT_GT(v0.x, 0.0f);
    // Ends on a bounce or on a return, so a bullet that misses the wall does not use up the full
    // two seconds. The check that follows tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return Body(b)->velocity().x < 0.0f || b->IsAvailable(); }, 2.0f));
    ASSERT_FALSE(b->IsAvailable());
    const glm::vec2 v1 = Body(b)->velocity();
    // A mirror bounce without loss: a shot at 30 degrees with speed s goes from (0.5s, 0.87s) to
    // (-0.5s, 0.87s).
    EXPECT_NEAR(v1.x, -v0.x, 1e-3f);
    EXPECT_NEAR(v1.y, v0.y, 1e-3f);
    // Then up and off the top of the screen: back at its cannon at once.
    ASSERT_TRUE(RunUntil([&] { return b->IsAvailable(); }, 3.0f));
    EXPECT_LT(glm::length(glm::vec2(b->transform().position() - c->transform().position())), 1e-3f);
    // Compared exactly, so the return has to set the velocity to zero and not merely slow the
    // bullet.
    EXPECT_EQ(Body(b)->velocity(), glm::vec2(0.0f));
}

TEST_F(BeachRules, ABulletOnTheBallReturnsAndPushesTheBallAway) {
    Field();
    BeachBallCharacter* c = Cannon(true, 1);
    BeachBallBullet* b = Bullet(true, 1);
    const glm::vec2 from = glm::vec2(c->transform().position());
    // Five units straight above the red cannon, in the line of an unturned shot, so the push is
    // expected along y.
    PlaceBall(from + glm::vec2(0.0f, 5.0f));
    c->OnInput(std::any(true));
    ASSERT_FALSE(b->IsAvailable());
    ASSERT_TRUE(RunUntil([&] { return b->IsAvailable(); }, 1.0f));
    const glm::vec2 v = Body(Ball())->velocity();
    EXPECT_GT(v.y, 1.0f) << "pushed along the shot";
    EXPECT_LT(glm::length(glm::vec2(b->transform().position()) - from), 1e-3f);
}

TEST_F(BeachRules, BulletsMeetingHeadOnFlyOnAndComeBackToTheirCannons) {
    Field();
    PlaceBall({3.5f, 0.0f}); // out of both shots' way
    Cannon(true, 1)->OnInput(std::any(true));
    Cannon(false, 1)->OnInput(std::any(true));
    BeachBallBullet* red = Bullet(true, 1);
    BeachBallBullet* blue = Bullet(false, 1);
    ASSERT_FALSE(red->IsAvailable());
    ASSERT_FALSE(blue->IsAvailable());
    EXPECT_TRUE(RunUntil([&] { return red->IsAvailable() && blue->IsAvailable(); }, 3.0f));
    // The world's layer setting is left as the game found it.
    world().DestroyImmediate(game);
    // Whether a layer ignores itself is kept in the world's physics scene, which outlives the
    // match. A setting left on would carry over into whatever is played next in the same world.
    constexpr int layer = BeachBallBullet::kLayer;
    EXPECT_FALSE(engine::Physics2D::Of(world()).scene().GetIgnoreLayerCollision(layer, layer));
}

// ---- goals ------------------------------------------------------------------------

TEST_F(BeachRules, AGoalCountsForTheOtherHalfOnlyAfterTheCelebrationAndTheBallIsBack) {
    struct Case {
        glm::vec2 at;
        GamePlayer scorer;
    };
    // The side that scores is the one opposite the goal: a ball at y = 8.5 is a point for P1, one
    // at y = -8.5 a point for P2.
    const Case cases[] = {{{1.0f, 8.5f}, GamePlayer::P1}, {{-1.0f, -8.5f}, GamePlayer::P2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scorer == GamePlayer::P1 ? "top goal" : "bottom goal");
        Field();
        // A non-zero sweep speed gives the later angle check its meaning: if the sweep went on
        // during the celebration, the angle would not be sure to fall.
        Cannon(true, 1)->rotateSpeed = 120.0f;
        Aim(Cannon(true, 1), 20.0f);
        // The ball is put in the goal at rest, so its position alone must be enough to count as a
        // goal.
        PlaceBall(k.at, {0.0f, 0.0f});
        Run(0.1f);
        const GamePlayer other = k.scorer == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1;
        EXPECT_TRUE(gm->Celebrating());
        EXPECT_EQ(Reported(k.scorer), 0) << "not yet";
        // No cannon sweeps or fires meanwhile: they only turn back to the start.
        const float held = Cannon(true, 1)->AngleFromStart();
        Cannon(true, 2)->OnInput(std::any(true));
        EXPECT_TRUE(Bullet(true, 2)->IsAvailable());
        // The checks fall at 0.1, 0.6 and 1.1 s after the ball is placed. The celebration must be
        // running at the first, have the ball under half size at the second and be over at the
        // third.
        Run(0.5f);
        EXPECT_LT(Cannon(true, 1)->AngleFromStart(), held);
        EXPECT_LT(Ball()->transform().localScale().x, 0.5f) << "the ball shrinks away";
        Run(0.5f);
        EXPECT_FALSE(gm->Celebrating());
        EXPECT_EQ(Reported(k.scorer), 1);
        EXPECT_EQ(Reported(other), 0);
        EXPECT_LT(glm::length(glm::vec2(Ball()->transform().position())), 1e-3f);
        EXPECT_FLOAT_EQ(Ball()->transform().localScale().x, 1.0f);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(BeachRules, TheCelebrationTurnsEveryCannonBackToItsStart) {
    Field();
    for (bool red : {true, false})
        for (int i = 1; i <= 2; ++i)
            Aim(Cannon(red, i), 150.0f);
    PlaceBall({0.0f, 8.5f});
    // Longer than the 1.1 s by which a celebration is over, so even a turn of 150 degrees must be
    // complete.
    Run(1.2f);
    for (bool red : {true, false})
        for (int i = 1; i <= 2; ++i) {
            SCOPED_TRACE(std::string(red ? "red " : "blue ") + std::to_string(i));
            EXPECT_LT(Cannon(red, i)->AngleFromStart(), 0.5f);
        }
}

TEST_F(BeachRules, TheFirstSideToTheTargetWinsAndTheShorterMatchHalvesIt) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter match" : "full match");
        // The results gathered by the world outlive a match, so the first round's winner would
        // otherwise still be there in the second.
        results.clear();
        Field(true, BotState::Easy, reduce);
        const int target = reduce ? 5 : 10;
        EXPECT_EQ(gm->scoreToWinOrLose, target);
        // All these points are given before any time runs, 4 of 5 or 9 of 10. One wait must then
        // bring every one of them into the report, none lost to the celebration of another.
        for (int g = 0; g < target - 1; ++g)
            gm->ModifyScore(GamePlayer::P2, 1, true);
        Run(1.2f);
        EXPECT_EQ(Reported(GamePlayer::P2), target - 1);
        EXPECT_TRUE(results.empty());
        gm->ModifyScore(GamePlayer::P2, 1, true);
        Run(1.2f);
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

// ---- the bot ----------------------------------------------------------------------

TEST_F(BeachRules, TheBotFiresOnlyWhenAimedWithinItsLevelsToleranceAndWaitsASecondAfterEachShot) {
    struct Case {
        BotState level;
        float tolerance;
    };
    const Case cases[] = {
        {BotState::Easy, 24.0f}, {BotState::Normal, 12.0f}, {BotState::Hard, 5.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.level));
        Field(false, k.level);
        BeachBallCharacter* c = Cannon(false, 1);
        auto* bot = c->GetComponent<BeachBallBotControl>();
        ASSERT_NE(bot, nullptr);
        // Switched off so that the test can poll the bot itself. GetInput still answers in this
        // state, as the count of asks below requires.
        for (BeachBallBotControl* b : game->GetComponentsInChildren<BeachBallBotControl>())
            b->isControl = false;
        const glm::vec2 at = glm::vec2(c->transform().position());
        // The ball straight ahead of the cannon's start, the aim off by a margin.
        PlaceBall(at + glm::vec2(0.0f, -6.0f));
        // One aim just outside the tolerance and one just inside: 25.5 and 22.5 degrees for Easy,
        // 13.5 and 10.5 for Normal, 6.5 and 3.5 for Hard.
        for (float off : {k.tolerance + 1.5f, k.tolerance - 1.5f}) {
            Aim(c, off);
            int asks = 0;
            // No frame runs between the polls, so the aim stays put for all 200. Inside the
            // tolerance more than 10 asks are enough; the bot need not ask on every poll.
            for (int f = 0; f < 200; ++f)
                asks += std::any_cast<bool>(bot->GetInput()) ? 1 : 0;
            if (off > k.tolerance)
                EXPECT_EQ(asks, 0) << off;
            else
                EXPECT_GT(asks, 10) << off;
        }
        Aim(c, 0.0f);
        // Raising the event by hand starts the cooldown without a bullet having to fly.
        c->OnFireBullet.Invoke();
        EXPECT_FLOAT_EQ(bot->currentCD, BeachBallBotControl::CD);
        int asks = 0;
        // 0.95 s in whole frames, just short of the full second so that rounding cannot reach its
        // end. At 60 frames a second this is 57.
        const long cdFrames = std::lround(0.95f / kFrame);
        for (long f = 0; f < cdFrames; ++f) {
            asks += std::any_cast<bool>(bot->GetInput()) ? 1 : 0;
            world().Frame(kFrame);
        }
        EXPECT_EQ(asks, 0) << "cooling down";
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(BeachRules, AnAwardedShotFliesTwiceAsFastForThePlayerButNotForTheBot) {
    for (bool awarded : {false, true}) {
        SCOPED_TRACE(awarded ? "awarded" : "plain");
        // Set before the match is brought up, so that it is already in place when the cannons are
        // made.
        manager->isAwardedAfterDead = awarded;
        Field(false, BotState::Hard);
        for (BeachBallBotControl* b : game->GetComponentsInChildren<BeachBallBotControl>())
            b->isControl = false;
        PlaceBall({0.0f, 0.0f});
        for (bool red : {true, false}) {
            Cannon(red, 2)->OnInput(std::any(true));
            const float speed = glm::length(Body(Bullet(red, 2))->velocity());
            // Of the four pairings only red in the awarded round gets 2; the bot's shot stays at
            // its plain speed in both.
            const float factor = awarded && red ? 2.0f : 1.0f;
            EXPECT_NEAR(speed, Bullet(red, 2)->speed * factor, 1e-3f) << (red ? "red" : "bot");
        }
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
    // The flag sits on the manager and not on the match, so destroying the game does not clear it.
    manager->isAwardedAfterDead = false;
}

// ---- controls and revive ----------------------------------------------------------

TEST_F(BeachRules, TwoPlayersKeepEveryTapAndABotMatchHandsTheBlueCannonsToTheBot) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot match");
        Play(pvsP);
        Run(0.1f);
        for (bool red : {true, false})
            for (int i = 1; i <= 2; ++i) {
                engine::Object& o = Cannon(red, i)->object();
                // True just for blue in a bot match. Each cannon must carry exactly one of the two
                // controls, so the tap control has to go where the bot's is added.
                const bool bot = !pvsP && !red;
                EXPECT_EQ(o.GetComponent<BeachBallBotControl>() != nullptr, bot);
                EXPECT_EQ(o.GetComponent<PlayerControlTap>() != nullptr, !bot);
                EXPECT_EQ(Cannon(red, i)->isBot, bot);
            }
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(BeachRules, ReviveOffersTheSamePointAndPutsBlueBackToNothingWhileRedKeepsItsGoals) {
    // The shorter match, so the five goals given to blue below reach the target and would end it.
    Field(false, BotState::Normal, true);
    for (BeachBallBotControl* bot : game->GetComponentsInChildren<BeachBallBotControl>())
        bot->isControl = false;
    // Red's two goals are settled first, so there is a score for the revive to leave alone.
    gm->ModifyScore(GamePlayer::P1, 1, true);
    gm->ModifyScore(GamePlayer::P1, 1, true);
    Run(1.2f);
    for (int g = 0; g < 5; ++g)
        gm->ModifyScore(GamePlayer::P2, 1, true);
    Run(1.2f);
    ASSERT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_TRUE(results.empty());
    // Stands in for the player completing the revive.
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f); // as the popup leaves it when it closes
    // Both the reported score and the match's own must drop to zero; if one kept the old value,
    // the next report would disagree with the play.
    EXPECT_EQ(Reported(GamePlayer::P2), 0);
    EXPECT_EQ(gm->P2Score(), 0);
    EXPECT_EQ(gm->P1Score(), 2) << "red keeps its goals";
    EXPECT_FALSE(gm->isEnded);
    // Red's count goes on from the two goals it kept, 2 + 1 = 3, which also shows that the match
    // takes points again.
    gm->ModifyScore(GamePlayer::P1, 1, true);
    Run(1.2f);
    EXPECT_EQ(Reported(GamePlayer::P1), 3) << "play goes on";
}

} // namespace
} // namespace beach_test
