// The rules that decide a robot trap match: a trap's life and hits, health that
// stops at the losing value, the decision, the revive, and the wave schedule.
#include "robot_trap_fixture.h"

#include "games/arcade/robot-trap/cannon_bullet.h"
#include "games/arcade/robot-trap/robot_bot_control.h"

#include "shell/framework/player_control.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/time.h"

#include <glm/geometric.hpp>

namespace robot_test {
namespace {

// The arena with the countdown over, waves held and the red robot on the centre.
class RobotRules : public RobotWorld {
protected:
    // Sets up a quiet arena in which damage comes just from traps the test raises. The waves must
    // be held before the two seconds run, and anything placed later stays put because control is
    // switched off for both robots. Red ends on the centre, where a blade at Pos::Center reaches
    // it, and blue stands 5 units away.
    void Arena(bool pvsP = true, bool reduce = false) {
        Play(pvsP, BotState::Normal, reduce);
        HoldWaves();
        Run(2.0f); // the count is over
        // The robots stand where the test puts them, the bot too.
        for (CharacterControlBase* c : game->GetComponentsInChildren<CharacterControlBase>())
            c->isControl = false;
        Stand(true, {0.0f, 0.0f});
        Stand(false, {0.0f, 5.0f});
    }
    // Takes the last trap in child order, or null when there is none. Call it straight after
    // raising a trap, since a later one takes its place.
    RobotTrapBase* Newest() const {
        auto all = traps->object().GetComponentsInChildren<RobotTrapBase>();
        return all.empty() ? nullptr : all.back();
    }
};

TEST_F(RobotRules, ATrapGoesThroughPrepareWorkingRemovingAndIsGone) {
    Arena();
    Stand(true, {-3.0f, 4.5f}); // out of reach: only the life is watched
    traps->ShowBlade(Pos::Center);
    RobotTrapBase* blade = Newest();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->CurrentState, RobotTrapBase::TrapState::Prepare);
    struct Step {
        float after;
        RobotTrapBase::TrapState state;
    };
    // The waits add up to 0.9, 1.1, 4.9 and 5.2 s, so they bracket the change to Working at 1 s
    // and the change to Removing at about 5 s.
    const Step steps[] = {{0.9f, RobotTrapBase::TrapState::Prepare},
                          {0.2f, RobotTrapBase::TrapState::Working},
                          {3.8f, RobotTrapBase::TrapState::Working},
                          {0.3f, RobotTrapBase::TrapState::Removing}};
    for (const Step& s : steps) {
        Run(s.after);
        SCOPED_TRACE(world().clock().time);
        // The count is asserted before the pointer is read, because blade would dangle once the
        // trap had been destroyed.
        ASSERT_EQ(Traps(), 1);
        EXPECT_EQ(blade->CurrentState, s.state);
    }
    Run(0.5f);
    EXPECT_EQ(Traps(), 0) << "gone after its 5.5 s";
}

// Each trap in reach takes its own Damage at its own hits, however long the robot
// stays; the first hit lands in the first frame of Working.
TEST_F(RobotRules, ARobotInReachLosesEachTrapsDamageAtEachOfItsHits) {
    struct Case {
        const char* name;
        bool blade, laser;
        float interval;
        int hitsEach;
    };
    const Case cases[] = {
        {"blade", true, false, 0.7f, 6},          // hits after 0, 0.7 .. 3.5 s of work
        {"laser", false, true, 0.7f, 6},          // the left turret's beam crosses the centre
        {"blade and laser", true, true, 0.7f, 6}, // both, each at its own hits
        {"one long interval", true, false, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena();
        int expected = 100;
        if (c.blade) {
            traps->ShowBlade(Pos::Center);
            // The interval is changed while the trap is still in Prepare, before its first hit.
            Newest()->Interval = c.interval;
            expected -= c.hitsEach * Newest()->Damage;
        }
        if (c.laser) {
            traps->ShowLazer(Pos::Left);
            // Newest is now the laser, so a blade raised above keeps its own interval and its own
            // share of the expected loss.
            Newest()->Interval = c.interval;
            expected -= c.hitsEach * Newest()->Damage;
        }
        // Just past the 1 s of Prepare, early enough that the second hits, 0.7 s later, have not
        // landed.
        Run(1.05f);
        EXPECT_LT(Health(true), 100) << "first hit at the start of Working";
        EXPECT_FLOAT_EQ(Robot(true)->currentSpeed, Robot(true)->hitSpeed);
        // Brings the total to 6.05 s, beyond the 5.5 s life of a trap, so no further hit can
        // change the sum.
        Run(5.0f);
        EXPECT_EQ(Health(true), expected);
        EXPECT_EQ(Reported(GamePlayer::P1), expected);
        EXPECT_EQ(Health(false), 100) << "the robot out of reach";
        // The old arena goes at once and a frame passes before the next case builds its own.
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(RobotRules, AnIntervalOfZeroHitsInEveryFrameOfWorking) {
    Arena();
    traps->ShowBlade(Pos::Center);
    RobotTrapBase* blade = Newest();
    blade->Interval = 0.0f;
    blade->Damage = 0; // only the count matters
    int hits = 0;
    // A hit of zero damage leaves health alone but still raises a score event, so the hits are
    // counted from the events.
    hub->SetScoreInModeGame.Add([&](GamePlayer, int, framework_test::Type t, bool, int) {
        hits += t == framework_test::Type::HasScore;
    });
    Run(6.0f);
    // Working lasts 4 s, so one hit a frame gives 4 s over the frame length; the 2 allows for
    // rounding at both ends.
    EXPECT_NEAR(hits, 4.0f / kFrame, 2);
}

TEST_F(RobotRules, LeavingATrapGivesBackTheNormalSpeed) {
    Arena();
    traps->ShowBlade(Pos::Center);
    Run(1.2f);
    ASSERT_FLOAT_EQ(Robot(true)->currentSpeed, Robot(true)->hitSpeed);
    Stand(true, {-3.0f, -4.5f});
    // The blade is still in Working here, so the speed returns because the robot left and not
    // because the trap ended.
    Run(0.1f);
    EXPECT_FLOAT_EQ(Robot(true)->currentSpeed, Robot(true)->speed);
}

TEST_F(RobotRules, CannonBulletsHitTheRobotInLineAndOutliveTheirCannon) {
    Arena();
    traps->ShowCannon(Pos::Left); // fires along +x at the centre line
    Run(1.1f);
    auto bullets = traps->object().GetComponentsInChildren<CannonBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    // Removing the cannon stops further shots. The bullet survives since it is not part of the
    // cannon's object, though both are found under the manager.
    world().DestroyImmediate(&Newest()->object());
    Run(1.5f);
    // One bullet takes 8, and it is used up by the hit, as the next check shows.
    EXPECT_EQ(Health(true), 100 - 8) << "the flying bullet still hits";
    EXPECT_TRUE(traps->object().GetComponentsInChildren<CannonBullet>().empty());

    // Out of everyone's way a bullet flies 30 units and is gone.
    Stand(true, {-3.0f, -4.5f});
    traps->ShowCannon(Pos::Left);
    Run(1.1f);
    world().DestroyImmediate(&Newest()->object());
    // The bullet had already flown for about 0.1 s, so it is near 29.4 units here; the 0.3 s below
    // add 1.8 and carry it past 30.
    Run(4.8f); // 28.8 units at 6 per second
    EXPECT_EQ(traps->object().GetComponentsInChildren<CannonBullet>().size(), 1u);
    Run(0.3f);
    EXPECT_TRUE(traps->object().GetComponentsInChildren<CannonBullet>().empty());
}

// ---- health and decision ------------------------------------------------------------

TEST_F(RobotRules, HealthStopsAtTheLosingValueAndDecidesTheMatch) {
    struct Case {
        const char* name;
        bool pvsP;
        bool redHit; // else blue
        // Null means that no end event is expected, because the revive offer keeps the match open.
        const char* end;
        bool offer;
    };
    const Case cases[] = {
        {"blue falls", true, false, "end P1", false},
        {"red falls, two players", true, true, "end P2", false},
        {"red falls against the bot", false, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offers and events pile up over the cases, so both are emptied or an earlier result would
        // be counted again.
        offers.clear();
        rec.events.clear();
        Arena(c.pvsP);
        Stand(true, {-3.0f, -4.5f});
        Stand(!c.redHit, {-3.0f, -4.5f});
        // This comes last so that the robot under test ends on the blade, with the other one out
        // of reach.
        Stand(c.redHit, {0.0f, 0.0f});
        traps->ShowBlade(Pos::Center);
        Newest()->Damage = 45;
        Run(1.05f + 0.5f * 3); // three hits: 100 -> 55 -> 10 -> 0 (clamped)
        EXPECT_EQ(Health(c.redHit), 0);
        EXPECT_EQ(Reported(c.redHit ? GamePlayer::P1 : GamePlayer::P2), 0);
        if (c.end)
            EXPECT_EQ(Count(c.end), 1);
        else
            EXPECT_EQ(Count("end P2") + Count("end P1"), 0) << "the match stays open";
        EXPECT_EQ(!offers.empty(), c.offer);
        // The blade works until about 5 s and the time is now 2.55 s, so it is still striking
        // during this second.
        Run(1.0f); // more hits change nothing
        EXPECT_EQ(Health(c.redHit), 0);
        EXPECT_EQ(Count("end P1") + Count("end P2"), c.end ? 1 : 0);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(RobotRules, ReviveRestoresRedToTheStartAndLeavesTheBotAsItWas) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter match" : "full match");
        offers.clear();
        Arena(false, reduce);
        const int start = reduce ? 50 : 100;
        EXPECT_EQ(gm->startScore, start);
        // The bot is moved off its starting health first; otherwise a revive that wrongly reset
        // both sides would go unnoticed.
        gm->ModifyScore(GamePlayer::P2, -7, false);
        // Far more than red has, so health is clamped at the losing value and the offer opens.
        gm->ModifyScore(GamePlayer::P1, -1000, false);
        // Comparing the whole list also proves that a single offer was made, not one for each
        // change.
        ASSERT_EQ(offers, std::vector<std::string>{RobotTrapConfig().revivalText});
        // Stands for the player accepting the offer; no panel is pressed.
        hub->RevivalBotModeCompletedFunc.Invoke();
        EXPECT_EQ(Health(true), start);
        EXPECT_EQ(Reported(GamePlayer::P1), start);
        EXPECT_EQ(Health(false), start - 7);
        EXPECT_FALSE(gm->isEnded);
        // A match that had stayed closed would ignore this change, so the lost 3 points prove that
        // scoring is open again.
        gm->ModifyScore(GamePlayer::P1, -3, false);
        EXPECT_EQ(Health(true), start - 3) << "play goes on";
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

// ---- waves ----------------------------------------------------------------------------

TEST_F(RobotRules, WavesRiseFromCreationAndEachVanishesBeforeTheNext) {
    Play(true);
    const float interval = traps->trapInterval;
    // The first wave comes at 3 s, between this check and the next. Its traps last 5.5 s and are
    // gone by 8.5 s, the check at 8.6 s finds none, and the next wave follows one interval after
    // they vanish.
    Run(2.9f);
    EXPECT_EQ(Traps(), 0);
    Run(0.2f);
    EXPECT_GT(Traps(), 0) << "seeded: the first wave raises something";
    Run(5.5f);
    EXPECT_EQ(Traps(), 0) << "all gone " << interval << " s before the next wave";
    Run(interval);
    EXPECT_GT(Traps(), 0);
}

TEST_F(RobotRules, AMissingSlotOrNoSlotsRaiseNothing) {
    Play(true);
    HoldWaves();
    traps->ShowBlade(Pos::Left);    // not a blade slot
    traps->ShowCannon(Pos::Center); // not a turret slot
    EXPECT_EQ(Traps(), 0);
    world().DestroyImmediate(game);
    // The waves are left running this time, and the slots are emptied before the first one is due
    // at 3 s.
    Play(true);
    traps->bladePositions.clear();
    traps->turretPositions.clear();
    Run(12.0f);
    EXPECT_EQ(Traps(), 0);
}

TEST_F(RobotRules, TheBotWandersInUnitDirectionsChangedWithinItsInterval) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        auto* bot = game->GetComponentInChildren<RobotBotControl>();
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->Difficulty, level);
        // With no joystick control on blue, the bot is the one steering it.
        EXPECT_EQ(game->Find("RobotBlue")->GetComponent<PlayerControlJoystick>(), nullptr);
        Run(2.0f);
        int changes = 0;
        glm::vec2 last = bot->direction;
        for (int i = 0; i < 600; ++i) {
            world().Frame(kFrame);
            EXPECT_NEAR(glm::length(bot->direction), 1.0f, 1e-4f);
            EXPECT_LE(bot->countdown, bot->changeDirectionInterval);
            // Exact comparison works because the direction is held unchanged between two picks.
            changes += bot->direction != last;
            last = bot->direction;
        }
        // 10 s at one change every 1..2 s.
        EXPECT_GE(changes, 4);
        // Changes 1 s apart give about 10 and changes 2 s apart about 5; both bounds leave one
        // spare for where the window starts.
        EXPECT_LE(changes, 11);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

// ---- continue pause --------------------------------------------------------------------

TEST_F(RobotRules, TheContinuePauseSlowsTimeHidesTheBarButtonsAndItsButtonAsksAnInterstitial) {
    Play(true);
    // The search includes inactive objects and may still find no bar, so the button checks below
    // are guarded.
    auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true);
    engine::Object* cont = traps->btnContinue.get();
    ASSERT_NE(cont, nullptr);
    EXPECT_FALSE(cont->activeSelf());
    traps->ShowButtonContinue();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(cont->activeSelf());
    if (bar && bar->PauseButton.get()) {
        EXPECT_FALSE(bar->PauseButton->object().activeSelf());
    }
    traps->ContinueOnclick();
    // The time scale is global, so leaving the pause has to put it back to 1 or the whole game
    // would keep crawling.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(cont->activeSelf());
    if (bar && bar->exitBtn.get()) {
        EXPECT_TRUE(bar->exitBtn->object().activeSelf());
    }
    world().Frame(kFrame);
    // Placed under the running entry's name ("Test Duel"), as the SDK spells it.
    EXPECT_EQ(ads.Interstitials(), std::vector<std::string>{"TestDuel"});
}

} // namespace
} // namespace robot_test
