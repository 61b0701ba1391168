// The in-game bar: scores, layouts, pause and the exit confirmation.
#include "panels_fixture.h"

#include <cmath>

namespace shell_test {
namespace {

using Noti = NotiForInterAds::ScoreNotiType;

// Drives the in-game bar through a running two-player match and reads back its labels, visibility,
// anchors and the engine's time scale. SetUp starts entry 1, so a test begins with the bar open
// and time at normal speed. Tests act through the manager, the hub's events or taps at screen
// positions, then check what the bar shows. Time scale is shared state: notices, the pause overlay
// and the exit confirmation change it, and several tests check that it returns to the right value.
class InGameBar : public PanelsWorld {
protected:
    void SetUp() override {
        PanelsWorld::SetUp();
        StartMatch(1);
        ASSERT_TRUE(Shown(bar));
    }
    float TimeScale() const { return engine::Time::timeScale(); }
    engine::Object* Overlay() const { return Brimo::PauseTouchPanel::Instance()->pausePanel.get(); }
    glm::vec2 Anchor(const engine::Component* c) const {
        return engine::ui::RectOf(c->object()).anchorMin;
    }
};

TEST_F(InGameBar, ScoresFollowTheHubAndTheTopScoreFacesItsPlayer) {
    manager->SetScoreInModeGame(GamePlayer::P1, 3, Noti::HasScore, false, 1);
    manager->SetScoreInModeGame(GamePlayer::P2, 5, Noti::HasScore, false, 1);
    // A score for Peace must reach neither label, so the texts below stay 3 and 5. The fourth
    // argument is false in these calls, so no notice opens and time keeps running at 1.
    manager->SetScoreInModeGame(GamePlayer::Peace, 9, Noti::HasScore, false, 1);
    EXPECT_EQ(bar->scoreP1->text, "3");
    EXPECT_EQ(bar->scoreP2->text, "5");
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // Blue sits above red, turned half a turn.
    engine::ui::UiSystem::Current()->UpdateLayout();
    const auto p1 = engine::ui::RectOf(bar->scoreP1->object()).screenRect();
    const auto p2 = engine::ui::RectOf(bar->scoreP2->object()).screenRect();
    EXPECT_GT(p2.y, p1.y);
    const auto corners = engine::ui::RectOf(bar->scoreP2->object()).GetScreenCorners();
    EXPECT_GT(corners[0].y, corners[1].y); // its bottom-left corner is drawn above its top-left
    // A new match starts from zero.
    manager->OnEndModeGame(GamePlayer::P1);
    StartMatch(1);
    EXPECT_EQ(bar->scoreP1->text, "0");
    EXPECT_EQ(bar->scoreP2->text, "0");
}

TEST_F(InGameBar, ANoticeSlowsTimeAndShowsTheScoringSidesPanel) {
    struct Case {
        GamePlayer who;
        bool pvsP;
        Noti type;
        const char* text;
        bool blue;
    };
    // The text takes its number from the last argument, not the score: score 1 with a final 3
    // reads "You have scored 3 point!". P2's round appears on the red panel as the opponent's win
    // without PvsP, but on the blue panel as its own win with it.
    for (Case c :
         {Case{GamePlayer::P1, true, Noti::HasScore, "You have scored 3 point!", false},
          Case{GamePlayer::P2, false, Noti::NoScore, "Opponent has won this round!", false},
          Case{GamePlayer::P2, true, Noti::NoScore, "You have won this round!!", true}}) {
        SCOPED_TRACE(c.text);
        manager->PvsP = c.pvsP;
        manager->SetScoreInModeGame(c.who, 1, c.type, true, 3);
        EXPECT_FLOAT_EQ(TimeScale(), Brimo::InGamePanel::kNoticeTimeScale);
        NotiForInterAds* noti = bar->NotiForInterAds.get();
        ASSERT_TRUE(Shown(noti));
        engine::ui::Text* text = c.blue ? noti->BlueText.get() : noti->RedText.get();
        EXPECT_EQ(text->text, c.text);
        // Continue must be tapped on the panel that is showing, because Tap fails on a hidden
        // button. It also closes the notice, so the next case starts at normal speed.
        Tap(c.blue ? noti->ContinueBtnBlue.get() : noti->ContinueBtnRed.get());
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        EXPECT_FALSE(Shown(noti));
    }
    // A notice for nobody in particular changes nothing.
    manager->SetScoreInModeGame(GamePlayer::Peace, 1, Noti::HasScore, true, 1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(InGameBar, LayoutPlacesScoresAndExitPerGame) {
    struct Case {
        InGameLayout layout;
        bool scores, exit, pause;
        glm::vec2 scoreAt, exitAt;
    };
    // Marks an anchor the layout leaves alone. For scores the expected value is then the previous
    // case's anchor; for exit the check is skipped.
    const glm::vec2 keep{-1, -1};
    // The order matters. Bottom_Right follows Center, so its scores are expected at 0.5; placed
    // after Border they would be at 0.2. SpinWheel likewise inherits 0.2 while its score panel is
    // hidden.
    const Case cases[] = {
        {InGameLayout::Center, true, true, true, {0, 0.5f}, {1, 0.5f}},
        {InGameLayout::Border, true, true, true, {0, 0.2f}, {1, 0.9f}},
        {InGameLayout::Center, true, true, true, {0, 0.5f}, {1, 0.5f}},
        {InGameLayout::Bottom_Right, true, true, true, keep, {1, 0.15f}}, // scores stay put
        {InGameLayout::Border_HidenScore, false, true, true, keep, {1, 0.9f}},
        {InGameLayout::Score_Top_Exit_Bottom, true, true, true, {0, 0.2f}, {1, 0.15f}},
        {InGameLayout::SpinWheel, false, false, false, keep, keep},
    };
    glm::vec2 lastScore = Anchor(bar->scorePanel.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Brimo::ToString(c.layout)));
        manager->currentMode->layout = c.layout;
        // The layout is written first and the bar is then left and reopened, since opening is when
        // it is expected to take the layout up.
        hub->OpenHome.Invoke();
        hub->Callback_OpenInGamePanel.Invoke();
        EXPECT_EQ(Shown(bar->scorePanel.get()), c.scores);
        EXPECT_EQ(Shown(bar->exitBtn.get()), c.exit);
        EXPECT_EQ(Shown(bar->PauseButton.get()), c.pause);
        EXPECT_EQ(Anchor(bar->scorePanel.get()), c.scoreAt == keep ? lastScore : c.scoreAt);
        if (c.exitAt != keep) {
            EXPECT_EQ(Anchor(bar->exitBtn.get()), c.exitAt);
        }
        lastScore = Anchor(bar->scorePanel.get());
    }
    manager->currentMode->layout = InGameLayout::Center;
}

// A part anchored in a band at the top or bottom stays in that band: it reaches
// no further towards the field than its anchor, on screen, and no two parts meet.
TEST_F(InGameBar, PartsInABandStayOutOfTheMiddle) {
    // Bottom_Right does not move the scores, so here they keep the 0.2 set by
    // Score_Top_Exit_Bottom just before it.
    for (InGameLayout layout : {InGameLayout::Border, InGameLayout::Score_Top_Exit_Bottom,
                                InGameLayout::Bottom_Right, InGameLayout::Border_HidenScore}) {
        SCOPED_TRACE(std::string(Brimo::ToString(layout)));
        manager->currentMode->layout = layout;
        hub->OpenHome.Invoke();
        hub->Callback_OpenInGamePanel.Invoke();
        engine::ui::UiSystem::Current()->UpdateLayout();
        std::vector<engine::ui::Rect> parts;
        for (const engine::Component* c :
             {static_cast<const engine::Component*>(bar->scorePanel.get()),
              static_cast<const engine::Component*>(bar->exitBtn.get()),
              static_cast<const engine::Component*>(bar->PauseButton.get())}) {
            if (!Shown(c))
                continue;
            // The pause button is judged by the exit button's anchor. The fraction is scaled to
            // the 1920-high canvas: 0.15 becomes 288 and 0.9 becomes 1728.
            const float at = Anchor(c == bar->PauseButton.get() ? bar->exitBtn.get() : c).y * 1920;
            const auto r = engine::ui::RectOf(c->object()).screenRect();
            SCOPED_TRACE(c->object().name());
            EXPECT_GE(r.x, 0.0f);
            EXPECT_LE(r.x + r.w, 1080.5f);
            // Anchors below 768 count as the bottom band and those above 1152 as the top one. Half
            // a unit is allowed for rounding.
            if (at < 0.4f * 1920) {
                EXPECT_LE(r.y + r.h, at + 0.5f) << "reaches up into the field";
            } else if (at > 0.6f * 1920) {
                EXPECT_GE(r.y, at - 0.5f) << "reaches down into the field";
            }
            const Brimo::FieldBand band = Brimo::FieldBandOf(layout);
            // A part must lie wholly below or wholly above the field's band, so one that straddles
            // an edge fails.
            EXPECT_TRUE(r.y + r.h <= band.bottom * 1920 + 0.5f || r.y >= band.top * 1920 - 0.5f)
                << "lies in the band the layout leaves to the field";
            // Each part is compared with those already collected, so a pair is tested once. The
            // comparisons are strict, so parts that only share an edge do not overlap.
            for (const auto& o : parts)
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h &&
                             o.y < r.y + r.h);
            parts.push_back(r);
        }
        // Keeps the loop from passing with nothing measured: even with the scores hidden, exit and
        // pause remain.
        EXPECT_GE(parts.size(), 2u);
    }
    manager->currentMode->layout = InGameLayout::Center;
}

TEST_F(InGameBar, GamesHideTheScoresAndTurnMarkersComeAndGo) {
    bar->OnDisabeScorePanel.Invoke();
    EXPECT_FALSE(Shown(bar->scorePanel.get()));
    hub->OnTurnOfPlayer.Invoke(GamePlayer::Peace); // any other side is P2's
    EXPECT_TRUE(Shown(bar->turnP2.get()));
    EXPECT_FALSE(Shown(bar->turnP1.get()));
    // The marker has to go by itself within this time, as no further event is sent.
    Run(0.8f);
    EXPECT_FALSE(Shown(bar->turnP2.get()));
}

TEST_F(InGameBar, PauseStopsTimeUnderTheOverlayAndResumes) {
    Tap(bar->PauseButton.get());
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Shown(Overlay()));
    EXPECT_TRUE(Brimo::PauseButtonInGame::Instance()->IsPausing());
    // The overlay swallows touches, but the pause button stays reachable above it.
    Tap(bar->PauseButton.get());
    // Had the overlay taken the second tap, time would still stand at 0 here.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(Overlay()));
}

TEST_F(InGameBar, ExitConfirmationKeepsOrUndoesThePause) {
    struct Case {
        const char* name;
        bool paused;
        bool yes;
        float timeScale;
        bool overlay;
    };
    // The cases share one match. Both "no" cases must leave it running, and "yes" comes last
    // because it ends it.
    for (Case c : {Case{"no, unpaused", false, false, 1.0f, false},
                   Case{"no, paused", true, false, 0.0f, true},
                   Case{"yes, paused", true, true, 1.0f, false}}) {
        SCOPED_TRACE(c.name);
        if (c.paused)
            Tap(bar->PauseButton.get());
        Tap(bar->exitBtn.get());
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
        ASSERT_TRUE(Shown(bar->ExitConfirmPanel.get()));
        Tap(c.yes ? bar->ExitConfirmYesBtn.get() : bar->ExitConfirmNoBtn.get());
        EXPECT_FALSE(Shown(bar->ExitConfirmPanel.get()));
        // "No" restores the speed from before the question: 1 if play was running, 0 if it was
        // paused.
        EXPECT_FLOAT_EQ(TimeScale(), c.timeScale);
        EXPECT_EQ(Shown(Overlay()), c.overlay);
        if (!c.yes) {
            EXPECT_EQ(manager->gameState == GameState::END, false);
            // Lifts the pause that "no" kept, so the next case starts unpaused.
            if (c.paused)
                Tap(bar->PauseButton.get());
        }
    }
    // Yes ended the match without a result and went home.
    Run(0.1f);
    bool endedWithoutResult = false;
    for (const auto& l : engine::RunReport::Lines())
        endedWithoutResult |= l.rfind("match-end", 0) == 0 && l.find("winner=None") != l.npos;
    EXPECT_TRUE(endedWithoutResult);
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(bar));
    EXPECT_FALSE(Shown(result));
}

TEST_F(InGameBar, PanelsReachingObjectsThatAreGoneCarryOn) {
    // The revive popup and the top-most canvas may be gone (a scene change, a
    // shutdown): opening the bar and asking to exit still work.
    if (auto* revive = world().FindObjectOfType<RevivalBotMode>(true))
        world().Destroy(&revive->object());
    if (auto* top = AdsErrorPopup::Instance())
        world().Destroy(&top->object());
    // The match object goes too, so the exit below has no live game to work on.
    if (engine::Object* game = manager->modeGameObj.get())
        world().Destroy(game);
    Run(0.05f);
    hub->Callback_OpenInGamePanel.Invoke();
    Tap(bar->exitBtn.get());
    ASSERT_TRUE(Shown(bar->ExitConfirmPanel.get()));
    Tap(bar->ExitConfirmYesBtn.get());
    Run(0.1f);
    EXPECT_TRUE(Shown(home));
}

} // namespace
} // namespace shell_test
