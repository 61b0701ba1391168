// The tanks match as the players see it: lives from 20 (10), one life per shell,
// the side at none losing, the revive to 30 (15) against the bot, and whole
// matches played to a result by the bot against scripted and random thumbs.
#include "tanks_fixture.h"

#include "engine/input/monkey.h"
#include "services/revive/string_popup_revival_bot_mode.h"

namespace tanks_test {
namespace {

class TanksMatch : public TanksWorld {};

TEST_F(TanksMatch, BothTanksStartWithTheirLivesAndEachShellCostsOne) {
    struct Case {
        const char* name;
        bool reduce;
        int lives;
    };
    for (const Case& c : {Case{"full match", false, 20}, Case{"shorter match", true, 10}}) {
        SCOPED_TRACE(c.name);
        Play(true, BotState::Easy, c.reduce);
        ASSERT_GE(scores.size(), 2u);
        EXPECT_EQ(LastScore(GamePlayer::P1), c.lives);
        EXPECT_EQ(LastScore(GamePlayer::P2), c.lives);
        EXPECT_TRUE(Find("Tanks")->activeSelf()) << "the tanks show at set-up";

        ShootAt(*blue, *red);
        EXPECT_EQ(LastScore(GamePlayer::P1), c.lives - 1);
        EXPECT_EQ(Lives(false), c.lives) << "the shooter keeps its lives";
        ShootAt(*red, *blue);
        EXPECT_EQ(LastScore(GamePlayer::P2), c.lives - 1);
        EXPECT_FALSE(Saw("end P1") || Saw("end P2"));
    }
}

TEST_F(TanksMatch, TheSideThatRunsOutOfLivesLoses) {
    struct Case {
        const char* name;
        bool pvsP;
        bool revival;
        bool redFalls;
        const char* end; // nullptr: no result yet
        bool offered;
    };
    const Case cases[] = {
        {"red at 0 in a duel gives P2", true, true, true, "end P2", false},
        {"blue at 0 in a duel gives P1", true, true, false, "end P1", false},
        {"blue at 0 against the bot gives P1", false, true, false, "end P1", false},
        {"red at 0 against the bot offers the revive", false, true, true, nullptr, true},
        {"red at 0 against the bot without revival gives P2", false, false, true, "end P2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.useRevivalBotMode = c.revival;
        Play(c.pvsP, BotState::Normal);
        (c.redFalls ? controller->redPlayerScore : controller->bluePlayerScore) = 1;
        if (c.redFalls)
            ShootAt(*blue, *red);
        else
            ShootAt(*red, *blue);
        EXPECT_EQ(Lives(c.redFalls), 0);
        if (c.end) {
            EXPECT_TRUE(Saw(c.end));
        }
        EXPECT_EQ(Saw("end P1") || Saw("end P2"), c.end != nullptr);
        if (c.offered) {
            ASSERT_EQ(offers.size(), 1u);
            EXPECT_EQ(offers[0], StringPopupRevivalBotMode::ReviveWithFullHealth);
            EXPECT_TRUE(controller->isWin);
        } else {
            EXPECT_TRUE(offers.empty());
        }
        // A later hit clamps at 0 and decides nothing more.
        ShootAt(c.redFalls ? *blue : *red, c.redFalls ? *red : *blue);
        EXPECT_EQ(Lives(c.redFalls), 0);
        EXPECT_LE(Count("end P1") + Count("end P2"), 1);
        EXPECT_LE(offers.size(), 1u);

        Popup()->OnClickClose();
        config.useRevivalBotMode = true;
    }
}

TEST_F(TanksMatch, AReviveGivesRedThirtyLivesOrFifteenAndBlueKeepsItsOwn) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter match" : "full match");
        const int revived = reduce ? 15 : 30;
        Play(false, BotState::Hard, reduce);
        controller->bluePlayerScore = 3;
        controller->redPlayerScore = 1;
        ShootAt(*blue, *red);
        ASSERT_EQ(offers.size(), 1u);

        hub->RevivalBotModeCompletedFunc.Invoke();
        EXPECT_FALSE(controller->isWin);
        EXPECT_EQ(LastScore(GamePlayer::P1), revived);
        EXPECT_EQ(Lives(true), revived);
        EXPECT_EQ(Lives(false), 3);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);

        // Red can now lose all of them again, and only then is it beaten.
        for (int i = 0; i < revived - 1; ++i)
            controller->UpdateScore(true, 1, false);
        EXPECT_EQ(LastScore(GamePlayer::P1), 1);
        EXPECT_EQ(offers.size(), 1u);
        controller->UpdateScore(true, 1, false);
        EXPECT_EQ(offers.size(), 2u);
        EXPECT_FALSE(Saw("end P2"));

        Popup()->OnClickClose();
        EXPECT_TRUE(Saw("end P2"));
    }
}

TEST_F(TanksMatch, TheFourthHitAloneSendsUpTheDamageSmoke) {
    Play(true);
    auto* smoke = red->Effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    for (int hit = 1; hit <= 6; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        ShootAt(*blue, *red);
        EXPECT_EQ(red->count, hit);
        EXPECT_EQ(smoke->particleCount() > 0, hit == 4);
        Run(1.3f); // the smoke clears before the next hit
    }
    EXPECT_EQ(Lives(true), 14);
}

// A whole match against the bot, red played by a script or by random thumbs; it
// ends with a result (a revive offer is turned down when it comes).
// Two people, each in turn holding the aim stick on the other tank with no block
// between them: shells fired through the sticks hit in a duel as they do against
// the bot. (From the start places the middle block stands in the way.)
TEST_F(TanksMatch, InADuelShellsFiredAtTheOtherTankHitIt) {
    Play(true, BotState::Easy);
    // Both drive to the left wall, where no block stands between them.
    Press(1, "Player1Input/MoveStickRed", {-1, 0});
    Press(2, "Player2Input/MoveStickBlue", {-1, 0});
    Run(2.0f);
    Lift(1);
    Lift(2);
    Run(0.5f);
    ASSERT_LT(Pos(*red).x, -3.8f);
    ASSERT_LT(Pos(*blue).x, -3.8f);
    struct Turn {
        const char* who;
        const char* stick;
        bool redShoots;
    };
    for (const Turn& t : {Turn{"red at blue", "Player1Input/ShotStickRed", true},
                          Turn{"blue at red", "Player2Input/ShotStickBlue", false}}) {
        SCOPED_TRACE(t.who);
        const int before = Lives(!t.redShoots);
        TanksMovement& shooter = t.redShoots ? *red : *blue;
        TanksMovement& target = t.redShoots ? *blue : *red;
        Press(3, t.stick, glm::normalize(Pos(target) - Pos(shooter)));
        for (int frame = 0; frame < 240; ++frame) {
            if (frame % 10 == 0)
                world().input().Push(
                    {3, engine::PointerEvent::Move,
                     StickCentre(t.stick) + glm::normalize(Pos(target) - Pos(shooter)) * 120.0f});
            world().Frame(kFrame);
        }
        Lift(3);
        Run(0.5f);
        EXPECT_LT(Lives(!t.redShoots), before);
    }
}

TEST_F(TanksMatch, AWholeMatchAgainstTheBotEndsWithAResult) {
    enum class Thumbs { Script, Monkey };
    for (Thumbs thumbs : {Thumbs::Script, Thumbs::Monkey}) {
        SCOPED_TRACE(thumbs == Thumbs::Script ? "scripted red" : "random red");
        Play(false, BotState::Hard, true);
        engine::Monkey monkey(11, {{{0, 0}, {1080, 960}}});
        if (thumbs == Thumbs::Script) {
            Press(1, "Player1Input/ShotStickRed", {0, 1});
            Press(2, "Player1Input/MoveStickRed", {1, 0});
        }
        // The script drives a square and keeps its turret on the blue tank.
        const glm::vec2 legs[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        double seconds = 0;
        while (!Saw("end P1") && !Saw("end P2") && seconds < 240) {
            const long frame = world().clock().frameCount;
            if (thumbs == Thumbs::Monkey)
                monkey.Step(world().input(), kFrame);
            if (thumbs == Thumbs::Script && frame % 30 == 0) {
                const glm::vec2 aim = glm::normalize(Pos(*blue) - Pos(*red));
                world().input().Push({1, engine::PointerEvent::Move,
                                      StickCentre("Player1Input/ShotStickRed") + aim * 120.0f});
                const glm::vec2 leg = legs[(frame / 60) % 4];
                world().input().Push({2, engine::PointerEvent::Move,
                                      StickCentre("Player1Input/MoveStickRed") + leg * 120.0f});
            }
            if (!offers.empty() && Popup()->IsShowing())
                Popup()->OnClickClose();
            world().Frame(kFrame);
            seconds += kFrame;
        }
        monkey.ReleaseAll(world().input());
        const bool ended = Saw("end P1") || Saw("end P2");
        EXPECT_TRUE(ended) << "no result after " << seconds << " s; lives " << Lives(true) << " / "
                           << Lives(false);
        EXPECT_TRUE(Lives(true) == 0 || Lives(false) == 0);
        EXPECT_EQ(Saw("end P1"), Lives(false) == 0);
        const auto ends = ReportLines("match-end");
        EXPECT_FALSE(ends.empty());
    }
}

} // namespace
} // namespace tanks_test
