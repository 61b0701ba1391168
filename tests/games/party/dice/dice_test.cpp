/*
 * Drives the dice tool through its opened scene with simulated taps and frames, and checks that
 * the panel shows what the dice really landed on. The fixture opens the mode and keeps pointers to
 * its controller, dice manager and panel. Tests change the count with the add and minus buttons,
 * throw by tapping the table, and wait in Settle for rest before they compare the panel's text
 * with TopFace. While the dice move the text is "0", so a comparison made too early would fail.
 */
#include "games/match_fixture.h"
#include "games/party/tool_monkey.h"

#include "games/party/dice/dig_dice.h"
#include "games/party/dice/dig_dice_manager.h"
#include "games/party/dice/dig_game_controller.h"
#include "games/party/dice/dig_in_game_panel.h"
#include "games/party/dice/register.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/app/app_info.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <set>

namespace {

using games_test::kFrame;

class DiceWorld : public games_test::MatchWorld {
protected:
    // The template is registered and the settings are made before Arrive opens the mode by name. A
    // failed ASSERT here makes gtest skip the test body, so the tests use these pointers without
    // checking them again.
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/dice");
        RegisterDice(world());
        Settings(89, false, BotState::Easy, false, GameState::HOME);
        game = Arrive("Dice");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponent<DIG_GameController>();
        dice = game->GetComponent<DIG_DiceManager>();
        panel = game->GetComponentInChildren<DIG_InGamePanel>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(dice, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    // Headless is a process-wide switch that the space key test turns off. Putting it back here
    // works even when an assertion ended that test early.
    void TearDown() override {
        engine::Application::SetHeadless(true);
        MatchWorld::TearDown();
    }
    void TapTable() { TapAt({540, 1000}); }
    // Every die at rest for half a second: a die rocking on an edge may pass
    // through rest for a frame.
    bool Settle() {
        int still = 0;
        return RunUntil(
            [&] {
                // One moving frame sets the count back to 0, so 29 quiet frames followed by a
                // wobble start over. The wait gives up after 20 seconds.
                still = controller->AllStopped() ? still + 1 : 0;
                return still >= 30;
            },
            20.0f);
    }
    std::string Shown() const { return panel->txt_Value->text; }
    // Goes through the real buttons, one tap per step: from 1, SetCount(3) taps add twice. Keep n
    // within 1 to 6, because the count stops at those limits and the loop would not end.
    void SetCount(int n) {
        while (dice->currentDice < n)
            TapAt(tool_test::MiddleOf(panel->btn_Add.get()));
        while (dice->currentDice > n)
            TapAt(tool_test::MiddleOf(panel->btn_Minus.get()));
    }

    engine::Object* game = nullptr;
    DIG_GameController* controller = nullptr;
    DIG_DiceManager* dice = nullptr;
    DIG_InGamePanel* panel = nullptr;
};

TEST_F(DiceWorld, OpensInPlayWithOneDieReadBeforeAnyThrow) {
    EXPECT_EQ(MatchWorld::manager->gameState, GameState::PLAY);
    ASSERT_TRUE(Settle());
    world().Frame(kFrame);
    EXPECT_EQ(Shown(), std::to_string(dice->Dice()[0]->TopFace()));
    // "0" is the text of moving dice, so this rules out a match where text and face are both still
    // unread.
    EXPECT_NE(Shown(), "0");
}

TEST_F(DiceWorld, OneDieSitsAtTheOriginAndTwoOnTheFirstRow) {
    ASSERT_EQ(dice->currentDice, 1);
    EXPECT_LT(glm::distance(dice->Dice()[0]->object().transform().position(), glm::vec3(0.0f)),
              0.01f);
    // The first die moves too: it leaves the origin for x = -1 when the second arrives.
    SetCount(2);
    ASSERT_EQ(dice->currentDice, 2);
    // Placed on the grid; the frame since has let them settle on the felt.
    EXPECT_LT(glm::distance(dice->Dice()[0]->object().transform().position(), {-1, 0, 2}), 0.01f);
    EXPECT_LT(glm::distance(dice->Dice()[1]->object().transform().position(), {1, 0, 2}), 0.01f);
    EXPECT_EQ(panel->txt_Dice->text, "2D");
}

TEST_F(DiceWorld, TheCountStaysWithinOneAndSix) {
    struct Step {
        const char* button;
        int presses;
        int count;
    };
    // The steps build on each other: 1 + 8 stops at 6, 6 - 9 stops at 1, then 1 + 2 gives 3. The
    // last step shows that presses past a limit are not saved up.
    for (const Step& s : {Step{"add", 8, 6}, Step{"minus", 9, 1}, Step{"add", 2, 3}}) {
        SCOPED_TRACE(std::string(s.button) + " x" + std::to_string(s.presses));
        engine::ui::Button* b =
            std::string(s.button) == "add" ? panel->btn_Add.get() : panel->btn_Minus.get();
        for (int i = 0; i < s.presses; ++i)
            TapAt(tool_test::MiddleOf(b));
        EXPECT_EQ(dice->currentDice, s.count);
        EXPECT_EQ(static_cast<int>(dice->Dice().size()), s.count);
        EXPECT_EQ(panel->txt_Dice->text, std::to_string(s.count) + "D");
    }
    EXPECT_EQ(controller->throws(), 0) << "the buttons throw nothing";
}

TEST_F(DiceWorld, ARemovedDieGoesBackToThePoolAndComesBackFromIt) {
    SetCount(3);
    engine::Object* third = &dice->Dice()[2]->object();
    SetCount(2);
    world().Frame(kFrame);
    auto* item = third->GetComponent<QuovPoolingGameItem>();
    ASSERT_NE(item, nullptr) << "the die is still there, kept by the pool";
    EXPECT_FALSE(item->isUsing);
    SetCount(3);
    EXPECT_EQ(&dice->Dice()[2]->object(), third) << "the add reuses the pooled die";
}

TEST_F(DiceWorld, TheShownSumIsTheSumOfTheTopFacesOverSeededThrows) {
    SetCount(3);
    ASSERT_TRUE(Settle());
    std::set<int> sums;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::SeedAll(seed);
        TapTable();
        // There is one throw per seed and seeds count from 1, so the seed is also the expected
        // number of throws.
        EXPECT_EQ(controller->throws(), static_cast<int>(seed));
        Run(0.2f);
        EXPECT_EQ(Shown(), "0") << "0 while the dice move";
        ASSERT_TRUE(Settle());
        world().Frame(kFrame);
        int sum = 0;
        for (DIG_Dice* d : dice->Dice()) {
            const int face = d->TopFace();
            EXPECT_GE(face, 1);
            EXPECT_LE(face, 6);
            sum += face;
        }
        EXPECT_EQ(Shown(), std::to_string(sum));
        sums.insert(sum);
    }
    // Three dice give sums from 3 to 18. Eight throws must yield at least three different ones,
    // which catches a throw that lands the same way whatever the seed.
    EXPECT_GT(sums.size(), 2u) << "seeded throws give different sums";
}

TEST_F(DiceWorld, ADieRestingOnAnotherDieIsReadToo) {
    SetCount(2);
    ASSERT_TRUE(Settle());
    // The second die stacked on the first, face 2 up: it never touches the felt.
    DIG_Dice* bottom = dice->Dice()[0];
    DIG_Dice* top = dice->Dice()[1];
    top->rb->setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    top->rb->setPosition(bottom->object().transform().position() + glm::vec3(0, 1.0f, 0));
    // Clears the stored value so that a reading from before the stacking cannot pass for a new
    // one.
    top->diceValue = 0;
    ASSERT_TRUE(Settle());
    Run(0.5f);
    // If the die had slid off, the checks below would say nothing about stacked dice.
    ASSERT_GT(top->object().transform().position().y, 0.9f) << "it stays on the other die";
    EXPECT_EQ(top->TopFace(), 2);
    EXPECT_EQ(Shown(), std::to_string(bottom->TopFace() + 2));
}

TEST_F(DiceWorld, AThrowWaitsUntilEveryDieRestsAndATapOnAButtonThrowsNothing) {
    TapTable();
    ASSERT_EQ(controller->throws(), 1);
    Run(0.1f);
    TapTable();
    EXPECT_EQ(controller->throws(), 1);
    ASSERT_TRUE(Settle());
    TapAt(tool_test::MiddleOf(panel->btn_Tutorial.get()));
    // Still 1 after the dice have come to rest, so the tap made during the roll was dropped and
    // not queued.
    EXPECT_EQ(controller->throws(), 1);
    EXPECT_TRUE(panel->tutorialPanel->activeInHierarchy());
}

TEST_F(DiceWorld, TheSpaceKeyThrowsInTheDesktopWindowOnly) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless);
        engine::Application::SetHeadless(headless);
        // A throw is refused while dice move, so without this wait a 0 could come from the motion
        // and not from headless mode.
        ASSERT_TRUE(Settle());
        const int before = controller->throws();
        tool_test::PressSpace(world());
        EXPECT_EQ(controller->throws() - before, headless ? 0 : 1);
    }
}

TEST_F(DiceWorld, MonkeyTouchesForTwoMinutesShowSumsWithoutAnErrorLine) {
    std::set<std::string> shown;
    tool_test::MonkeyRun(world(), 3, 120.0f, [&] {
        // The first die has a value before any throw, and "0" means moving dice, so neither counts
        // as a sum.
        if (controller->throws() > 0 && Shown() != "0")
            shown.insert(Shown());
    });
    EXPECT_GT(controller->throws(), 1);
    EXPECT_FALSE(shown.empty()) << "no sum was ever shown after a throw";
    EXPECT_EQ(tool_test::Errors(log()), "");
}

} // namespace
