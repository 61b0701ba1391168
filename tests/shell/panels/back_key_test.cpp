// The back key (Escape): the panel on top goes back, and play pauses and resumes.
#include "panels_fixture.h"

#include "shell/back_key.h"

namespace shell_test {
namespace {

class BackKeyWorld : public PanelsWorld {
protected:
    void PressBack() {
        world().input().PushKey(static_cast<int>(engine::KeyCode::Escape), true);
        world().Frame(kFrame);
        world().input().PushKey(static_cast<int>(engine::KeyCode::Escape), false);
        Run(0.1f);
    }
    bool Paused() const { return Brimo::PauseButtonInGame::Instance()->IsPausing(); }
};

TEST_F(BackKeyWorld, ClosesTheTopPanelFirstAndLeavesHomeAlone) {
    manager->currentMode = ModeGameSheet::Get(1);
    hub->OpenChooseRival.Invoke();
    Run(0.05f);
    Tap(rival->pVsBotBtn.get());
    ASSERT_TRUE(Shown(bot));
    // Each press closes one panel, the one drawn on top.
    PressBack();
    EXPECT_FALSE(Shown(bot));
    EXPECT_TRUE(Shown(rival));
    PressBack();
    EXPECT_FALSE(Shown(rival));
    EXPECT_TRUE(Shown(home));
    // Home has no way back: nothing happens and no match starts.
    PressBack();
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(loadingBar));
    EXPECT_EQ(rec.gamesCreated, 0);
}

TEST_F(BackKeyWorld, InPlayPausesThenResumesAndAnswersTheExitQuestionWithNo) {
    StartMatch(1);
    manager->gameState = GameState::PLAY;
    ASSERT_FALSE(Paused());
    PressBack();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PressBack();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The exit question is a panel: back is its "no", and the match goes on.
    Tap(bar->exitBtn.get());
    ASSERT_TRUE(Shown(bar->ExitConfirmPanel.get()));
    PressBack();
    EXPECT_FALSE(Shown(bar->ExitConfirmPanel.get()));
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_FALSE(Paused());
}

TEST(BackKeyNames, OnlyTheWaysBackAnswer) {
    for (const char* name :
         {"backBtn", "BackButton", "CloseButton", "ButtonClose", "ButtonExit", "ExitConfirmNoBtn"})
        EXPECT_TRUE(Brimo::BackKey::IsBackButtonName(name)) << name;
    for (const char* name :
         {"exitBtn", "PauseButton", "ExitConfirmYesBtn", "ButtonNext", "", "back"})
        EXPECT_FALSE(Brimo::BackKey::IsBackButtonName(name)) << name;
}

} // namespace
} // namespace shell_test
