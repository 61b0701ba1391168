/*
 * Drives the bottle through screen taps, key presses and direct changes to its rigid body, then
 * checks its spin count, speed and rest angle. The fixture builds a fresh match for each test and
 * keeps pointers to the bottle and its controller. A spin is started by input, left to turn for a
 * while, and waited out before the next one, since a turning bottle ignores taps. The last test
 * replaces planned taps with seeded random touches and looks at the log for errors.
 */
#include "games/match_fixture.h"
#include "games/party/tool_monkey.h"

#include "games/party/spinning-bottle/register.h"
#include "games/party/spinning-bottle/sb_spin_bottle.h"
#include "games/party/spinning-bottle/sb_spin_bottle_controller.h"

#include "engine/app/app_info.h"
#include "engine/physics2d/rigidbody2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using games_test::kFrame;

class BottleWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/spinning-bottle");
        RegisterSpinningBottle(world());
        Settings(89, false, BotState::Easy, false, GameState::HOME);
        game = Arrive("SpinningBottle");
        ASSERT_NE(game, nullptr);
        bottle = game->GetComponentInChildren<SB_SpinBottle>();
        controller = game->GetComponent<SB_SpinBottleController>();
        ASSERT_NE(bottle, nullptr);
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        // The headless flag is static and the space key test leaves it off, so it is put back here
        // or later tests would inherit it.
        engine::Application::SetHeadless(true);
        MatchWorld::TearDown();
    }
    void TapTable() { TapAt({540, 900}); }
    float Speed() const { return bottle->rb->angularVelocity(); }
    bool SettleDown() {
        return RunUntil([&] { return !bottle->IsBottleSpinning(); }, 30.0f);
    }

    engine::Object* game = nullptr;
    SB_SpinBottle* bottle = nullptr;
    SB_SpinBottleController* controller = nullptr;
};

TEST_F(BottleWorld, OpensInPlay) {
    EXPECT_EQ(manager->gameState, GameState::PLAY);
}

TEST_F(BottleWorld, ATapWhileItTurnsIsIgnoredAndOneAtRestSpinsFromRest) {
    TapTable();
    ASSERT_TRUE(bottle->IsBottleSpinning());
    EXPECT_EQ(bottle->spins(), 1);
    Run(0.5f);
    const float before = Speed();
    TapTable();
    EXPECT_EQ(bottle->spins(), 1) << "a tap while it turns spins nothing";
    // Drag keeps slowing the bottle, so a lower speed right after the tap shows that no new push
    // was given.
    EXPECT_LT(std::abs(Speed()), std::abs(before)) << "the ignored tap adds no speed";
    ASSERT_TRUE(SettleDown());
    TapTable();
    EXPECT_EQ(bottle->spins(), 2);
}

TEST_F(BottleWorld, TheStillTestReadsBothDirectionsAgainstOneTenth) {
    struct Case {
        float degreesPerSecond;
        bool spinning;
    };
    // The limit itself counts as still: 0.1 is at rest, while 0.2 and -0.2 both turn.
    for (const Case& k : {Case{0.2f, true}, Case{-0.2f, true}, Case{0.1f, false},
                          Case{-0.05f, false}, Case{0.0f, false}}) {
        SCOPED_TRACE(k.degreesPerSecond);
        bottle->rb->setAngularVelocity(k.degreesPerSecond);
        EXPECT_EQ(bottle->IsBottleSpinning(), k.spinning);
    }
}

TEST_F(BottleWorld, SpinsGoBothWaysAndComeToRestPointingSomewhereNew) {
    int left = 0, right = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const float from = bottle->rb->rotation();
        TapTable();
        // The direction is read from the sign of the speed, so it must be sampled before the
        // bottle settles.
        Run(0.1f);
        (Speed() > 0 ? left : right)++;
        ASSERT_TRUE(SettleDown());
        EXPECT_GT(std::abs(bottle->rb->rotation() - from), 90.0f);
    }
    EXPECT_GE(left, 4);
    EXPECT_GE(right, 4);
}

TEST_F(BottleWorld, TheSpaceKeySpinsInTheDesktopWindowOnly) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless);
        engine::Application::SetHeadless(headless);
        // Waiting for rest first means a key that does nothing was not merely ignored because of
        // an earlier spin.
        ASSERT_TRUE(SettleDown());
        const int before = bottle->spins();
        tool_test::PressSpace(world());
        EXPECT_EQ(bottle->spins() - before, headless ? 0 : 1);
    }
}

TEST_F(BottleWorld, TheTutorialButtonOpensItsCardAndSpinsNothing) {
    TapAt(tool_test::MiddleOf(controller->tutorialButton.get()));
    EXPECT_TRUE(controller->tutorialPanel->activeInHierarchy());
    EXPECT_EQ(bottle->spins(), 0);
}

TEST_F(BottleWorld, MonkeyTouchesForTwoMinutesSpinItAndLeaveItPointing) {
    int rests = 0;
    bool was = false;
    tool_test::MonkeyRun(world(), 11, 120.0f, [&] {
        const bool now = bottle->IsBottleSpinning();
        // Counts changes from turning to still: turning, turning, still, still adds one.
        rests += was && !now;
        was = now;
    });
    EXPECT_GT(bottle->spins(), 0);
    EXPECT_GT(rests, 0) << "the bottle never came to rest after a spin";
    EXPECT_EQ(tool_test::Errors(log()), "");
}

} // namespace
