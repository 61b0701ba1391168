// Finger battle on its authored template: presses and the full bar, the count,
// the end and the revive offer holding the match, the bot's pace, the revive, the
// ready panel and the screen's sleep setting.
#include "games/match_fixture.h"

#include "games/reflex/finger-battle/finger_battle_config.h"
#include "games/reflex/finger-battle/finger_battle_controller.h"
#include "games/reflex/finger-battle/register.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/ui/make.h"

namespace {

// Plays finger battle matches in a simulated world and checks what presses do to the two bars.
// Play stores the settings, enters the game and finds the controller; PastTheCount then steps
// frames until the match manager reports play. From there the tests call OnPress directly or let
// the bot press, and read the outcome from the bar heights and from the results and offers
// gathered by the fixture. The controller pointer is null until Play has run.
constexpr int kEntry = 21;
constexpr float kFrame = games_test::kFrame;
using Brimo::FingerBattleController;

class FingerBattle : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/finger-battle");
        RegisterFingerBattle(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy) {
        Settings(kEntry, pvsP, level);
        game = Arrive("FingerBattle");
        ASSERT_NE(game, nullptr);
        fb = game->GetComponent<FingerBattleController>();
        ASSERT_NE(fb, nullptr);
    }
    void PastTheCount() {
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
    }
    void End() { Leave(game); }

    engine::Object* game = nullptr;
    FingerBattleController* fb = nullptr;
};

TEST_F(FingerBattle, TenPressesMoreThanTheOtherSideFillTheBarAndWin) {
    struct Case {
        bool pvsP;
        bool red;
        GamePlayer winner; // Peace: the bot's win goes to the revive offer
    };
    // No frame runs between the presses, so in the third case the bot cannot add one of its own
    // while the test presses for blue.
    for (const Case& c : {Case{true, true, GamePlayer::P1}, Case{true, false, GamePlayer::P2},
                          Case{false, false, GamePlayer::Peace}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + std::to_string(c.red));
        Play(c.pvsP, BotState::Easy);
        PastTheCount();
        for (int i = 0; i < 3; ++i) { // equal presses change nothing
            fb->OnPress(true);
            fb->OnPress(false);
        }
        // The bars start at 0.5 and a press moves them by 0.05, so nine presses reach 0.95 and the
        // tenth 1.0. The outcome is read with no frame in between, so the win or the offer has to
        // be raised inside OnPress.
        for (int i = 0; i < 9; ++i)
            fb->OnPress(c.red);
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(offers.empty());
        fb->OnPress(c.red); // the tenth: exactly full
        if (c.winner == GamePlayer::Peace) {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(offers.size(), 1u);
        } else {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], c.winner);
        }
        End();
    }
}

TEST_F(FingerBattle, PressesDuringTheCountMoveTheBarsButWinOnlyWhenItEnds) {
    Play(true);
    // Twelve presses would take red from 0.5 to 1.1, past full. The check below asks for at least
    // 1, which holds whether or not the height is capped.
    for (int i = 0; i < 12; ++i)
        fb->OnPress(true);
    EXPECT_GE(fb->RedHeight(), 1.0f);
    EXPECT_TRUE(results.empty());
    Frames(1.0f);
    EXPECT_TRUE(results.empty()) << "won during the count";
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 6.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
    // After the end presses change nothing.
    const float red = fb->RedHeight();
    fb->OnPress(false);
    EXPECT_FLOAT_EQ(fb->RedHeight(), red);
}

struct Pace {
    BotState level;
    float seconds;
    int presses; // in `seconds` after the count
};
class FingerBattlePace : public FingerBattle, public ::testing::WithParamInterface<Pace> {};

TEST_P(FingerBattlePace, TheBotPressesAtItsLevelsPaceFromTheEndOfTheCount) {
    Play(false, GetParam().level);
    PastTheCount();
    const float before = fb->BlueHeight();
    // Red does not press here, so blue only rises. The Hard window is just 0.8 s because eight
    // presses bring blue to 0.9; ten would fill the bar and end the match inside the measurement.
    Frames(GetParam().seconds);
    // Rounded, not truncated: a gain of 0.1 held as 0.0999 would otherwise count as one press
    // instead of two.
    const int presses = static_cast<int>(std::lround((fb->BlueHeight() - before) / 0.05f));
    EXPECT_NEAR(presses, GetParam().presses, 1);
}

// The value 7 is none of the three named levels and is expected to fall back to Easy's pace.
INSTANTIATE_TEST_SUITE_P(Levels, FingerBattlePace,
                         ::testing::Values(Pace{BotState::Easy, 2.0f, 2},
                                           Pace{BotState::Normal, 2.0f, 4},
                                           Pace{BotState::Hard, 0.8f, 8},
                                           Pace{static_cast<BotState>(7), 2.0f, 2}));

TEST_F(FingerBattle, WhileTheOfferIsOpenTheBotAndRedWait) {
    Play(false, BotState::Hard);
    PastTheCount();
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 10.0f));
    const float blue = fb->BlueHeight();
    Frames(2.0f);
    EXPECT_FLOAT_EQ(fb->BlueHeight(), blue);
    fb->OnPress(true);
    EXPECT_FLOAT_EQ(fb->BlueHeight(), blue);
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(FingerBattle, AReviveDoublesRedsPressAndStartsTheBarsAgain) {
    Play(false, BotState::Hard);
    PastTheCount();
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 10.0f));
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess(); // the video was watched to its end
    world().Frame(kFrame);
    EXPECT_FLOAT_EQ(fb->RedHeight(), 0.5f);
    EXPECT_FLOAT_EQ(fb->BlueHeight(), 0.5f);
    // The doubled press is worth 0.1: red goes from 0.5 to 0.6 and blue from 0.5 to 0.4.
    fb->OnPress(true);
    EXPECT_NEAR(fb->RedHeight(), 0.6f, 1e-5f);
    Frames(1.0f);
    EXPECT_NEAR(fb->BlueHeight(), 0.4f, 1e-5f); // the bot waits for the fresh count
    // The 0.41 lies between the resting 0.4 and the 0.45 after one bot press, so rounding noise
    // cannot end the wait.
    ASSERT_TRUE(RunUntil([&] { return fb->BlueHeight() > 0.41f; }, 3.0f));
    EXPECT_TRUE(results.empty());
}

TEST_F(FingerBattle, TheReadyPanelGoesOnceRedAndTheBotHavePressed) {
    Play(false, BotState::Normal);
    engine::Object* panel = fb->StartPanel.get();
    ASSERT_NE(panel, nullptr);
    PastTheCount();
    Frames(1.0f); // the bot has pressed
    EXPECT_TRUE(panel->activeSelf());
    // Goes through the button's own event, so the wiring from button to controller is tested along
    // with the panel.
    fb->btn_Red->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FingerBattle, TheScreenStaysOnDuringTheGameAndSleepsAsBeforeAfterIt) {
    engine::Application::SetSleepTimeout(30);
    Play(true);
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kNeverSleep);
    End();
    EXPECT_EQ(engine::Application::SleepTimeout(), 30);
    // The setting is application-wide and outlives this test, so it is put back for the tests that
    // follow.
    engine::Application::SetSleepTimeout(engine::Application::kSystemSetting);
}

TEST_F(FingerBattle, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Normal);
    engine::Monkey monkey(6, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(300.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
