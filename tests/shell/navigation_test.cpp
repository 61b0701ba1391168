// Leaving a match: replay, the three kinds of Next, and the exits.
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Leaves matches by the manager's ways out and checks what runs next, against whom and at which
// level, and which ads are asked for on the way. Play brings a match past loading and countdown;
// the test then ends it or calls a Next, Replay or Exit method directly. currentMode, PvsP and
// botState carry the choice into the next start, and the match-start report shows what really
// arrived. Ads are judged by how many more interstitials there are after a call than before it.
class Navigation : public ShellWorld {
protected:
    // Starts `id` and lets it arrive and count down.
    void Play(int id, bool pvsP = true, BotState level = BotState::Easy) {
        Start(id, pvsP, level);
        // Covers the 3 seconds of loading and the 1.5 of the full count.
        Run(5.0f);
        CloseAds();
    }
    int Id() const { return manager->currentMode ? manager->currentMode->idPrefab : -1; }
    size_t Shown() { return ads.Interstitials().size(); }
};

TEST_F(Navigation, ReplayStartsTheSameEntryWithTheSameBotSettings) {
    Play(1, false, BotState::Hard);
    manager->OnEndModeGame(GamePlayer::P2);
    // The interstitial that follows a match by a second has to come and be closed before the
    // replay.
    Run(1.5f);
    CloseAds();
    manager->ReplayMode();
    EXPECT_TRUE(loadingPanel->object().activeSelf());
    Run(3.2f);
    EXPECT_EQ(rec.gamesCreated, 2);
    EXPECT_EQ(rec.gamesDestroyed, 1);
    EXPECT_EQ(manager->gameState, GameState::START);
    EXPECT_EQ(
        ReportLines("match-start"),
        (std::vector<std::string>(2, "match-start game=1 name=Test Duel rival=bot level=hard")));
}

TEST_F(Navigation, NextSwitchesToTwoPlayersAtEasyWithTheEntryItsCardShowed) {
    Play(5, false, BotState::Normal);
    manager->OnEndModeGame(GamePlayer::P1);
    Run(1.5f);
    CloseAds();
    const size_t before = Shown();
    // Read before the call, as PlayNextTwoPlayer moves currentMode on and the card would then name
    // the entry after the new one.
    const int card = manager->GetNextMode2Player()->idPrefab;
    manager->PlayNextTwoPlayer();
    EXPECT_EQ(Id(), card);
    EXPECT_EQ(Id(), 1) << "wraps past the last duel, skipping what two players cannot play";
    EXPECT_TRUE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Easy);
    ASSERT_EQ(Shown(), before + 1);
    EXPECT_EQ(ads.Interstitials().back(), "SpinWheel");
    Run(3.2f);
    EXPECT_EQ(ReportLines("match-start").back(),
              "match-start game=1 name=Test Duel rival=friend level=easy");
}

TEST_F(Navigation, NextToolFollowsTheRotationAndStartsTheToolItsCardShowed) {
    struct Case {
        int from;
        std::vector<int> allowed;
    };
    for (const Case& c : {Case{91, {87}}, Case{87, {88}}, Case{89, {87, 88, 91}}}) {
        SCOPED_TRACE(c.from);
        Play(c.from);
        // From 89 the next tool can be one of three, so the card's draw has to be kept: drawing
        // again on the second call or in PlayNextSpinMode could start another tool than the one
        // shown.
        const int card = manager->GetModeItemInfo()->idPrefab;
        EXPECT_EQ(manager->GetModeItemInfo()->idPrefab, card) << "one draw per tool";
        const size_t before = Shown();
        manager->PlayNextSpinMode();
        EXPECT_EQ(Id(), card);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), card), c.allowed.end());
        EXPECT_FALSE(manager->PvsP);
        ASSERT_EQ(Shown(), before + 1);
        EXPECT_EQ(ads.Interstitials().back(), "SpinWheel");
        Run(3.2f);
        manager->ExitModeSpinWheel();
        Run(0.1f);
        CloseAds();
    }
}

TEST_F(Navigation, NextRandomKeepsTwoPlayersOnlyAfterATwoPlayerDuel) {
    Play(1, true, BotState::Hard);
    manager->PlayNextRandomMode();
    EXPECT_TRUE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Hard);
    EXPECT_TRUE(manager->currentMode->Bot && manager->currentMode->isActive);
    Run(3.2f);
    // Put in place by hand: after a one-player entry the second player and the Hard level are not
    // carried over, unlike after the duel above.
    manager->currentMode = ModeGameSheet::Get(2); // a one-player entry
    manager->PlayNextRandomMode();
    EXPECT_FALSE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Easy);
    EXPECT_TRUE(manager->currentMode->isActive);
}

TEST_F(Navigation, NextWithNothingToGoToLeavesTheMatchAsItIs) {
    Play(1);
    for (const auto& e : ModeGameSheet::GetDictionary())
        e->isActive = false;
    log().Clear();
    manager->PlayNextTwoPlayer();
    manager->PlayNextRandomMode();
    manager->PlayNextSpinMode();
    EXPECT_EQ(Id(), 1);
    EXPECT_TRUE(manager->modeGameObj);
    EXPECT_GE(log().Count(engine::LogLevel::Error), 3);
}

TEST_F(Navigation, AnEarlyExitAsksForAnInterstitialAndALateOneDoesNot) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "early" : "late");
        Play(1);
        // About 35 seconds since the start, against 5 in the early pass.
        if (!early)
            Run(30.0f);
        const size_t before = Shown();
        // A listener left from this match could fire at the next one's countdown, so leaving has
        // to clear it.
        manager->OnEndCountdown.Add([] {});
        manager->ExitMode();
        EXPECT_EQ(Shown(), before + (early ? 1 : 0));
        if (early) {
            EXPECT_EQ(ads.Interstitials().back(), "TestDuel");
        }
        EXPECT_TRUE(manager->OnEndCountdown.Empty());
        EXPECT_TRUE(Saw("end None"));
        Run(0.1f);
        EXPECT_FALSE(manager->modeGameObj);
        EXPECT_TRUE(Saw("home"));
        EXPECT_EQ(data->ScoreP1() + data->ScoreP2(), 0);
        CloseAds();
        rec.events.clear();
    }
    EXPECT_EQ(rec.gamesDestroyed, 2);
}

TEST_F(Navigation, AnExitRightAfterALongMatchStillCountsAsEarly) {
    Play(1);
    Run(40.0f);
    manager->OnEndModeGame(GamePlayer::P1);
    Run(1.5f);
    CloseAds();
    manager->ReplayMode();
    Run(3.2f);
    // The 40 seconds belonged to the match before. Replay starts the play time again from 0, so
    // this exit is early and asks for one ad.
    const size_t before = Shown();
    manager->ExitMode();
    EXPECT_EQ(Shown(), before + 1);
}

TEST_F(Navigation, TheToolExitOpensTheSpinWheelSection) {
    std::vector<std::string> order;
    hub->OpenHome.Add([&] { order.push_back("home"); });
    hub->OpenSpinWheel.Add([&] { order.push_back("spin wheel"); });
    Play(89);
    manager->ExitModeSpinWheel();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "home");
    // The section's event has to come last, after home's, whatever fires between them.
    EXPECT_EQ(order.back(), "spin wheel");
    Run(0.1f);
    EXPECT_FALSE(manager->modeGameObj);
}

TEST_F(Navigation, ExitsDuringATournamentCloseIt) {
    int closed = 0;
    hub->OnCloseGameTournament.Add([&] { ++closed; });
    manager->isPlayTournament = true;
    Play(1);
    manager->ExitMode();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace shell_test
