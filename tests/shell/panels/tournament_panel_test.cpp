// The tournament on the booted home scene: seven drawn duels played through the
// real panels (loading bar, result panel, its Exit), the final playback, the
// ways out, and the fixes: no eighth result or draw, and Menu ends it.
#include "panels_fixture.h"

#include "shell/panels/tournament_panel.h"

#include "engine/anim/animator.h"

namespace shell_test {
namespace {

using Brimo::PlayTournamentPanel;
using Brimo::TournamentResultPanel;

// Plays the tournament from the home page through the play page, the matches, the result panel and
// the final panel, and checks the tally, the draws and the ways out. PlayOne takes a match through
// the real panels, while tests that need just a tally feed SaveGameTour directly. In a tally 1
// stands for P1, 2 for P2 and 0 for Peace, and listWin keeps them in match order. The seventh
// result brings up the final panel, which then reveals the markers as time runs. The derived
// fixtures replace only the catalogue, before the boot.
class Tournament : public PanelsWorld {
protected:
    // Rows 1, 5 and 6 are the ones with both flags set, and so the only duels that may be drawn;
    // the other rows each miss one flag. The 20 at the end of row 1 is the gold that a win outside
    // the tournament pays.
    void BeforeBoot() override {
        WriteCatalogue({
            {1, "Test Duel", "TestDuel", true, true, 20},
            {2, "Solo Puzzle", "TestDuel", true, false, 5},
            {3, "Unbuilt Duel", "TestDuel", false, true, 10},
            {5, "Second Duel", "TestDuel", true, true, 10},
            {6, "Third Duel", "TestDuel", true, true, 15},
            {87, "Tool A", "TestDuel", true, false, 0},
            {89, "Tool Wheel", "TestDuel", true, false, 0},
        });
    }
    void SetUp() override {
        PanelsWorld::SetUp();
        tour = Find<PlayTournamentPanel>();
        ASSERT_NE(tour, nullptr);
        final_ = tour->ResultPanel.get();
        ASSERT_NE(final_, nullptr);
    }

    // Leaves the tournament flag set and the start page showing, with no mode chosen yet. A failed
    // assert here ends the helper, not the test.
    void OpenFromHome() {
        ShowDuels(); // the bottom bar belongs to the two-player page
        Tap(home->PlayTournamentBtnBottom.get());
        ASSERT_TRUE(manager->isPlayTournament);
        ASSERT_TRUE(Shown(tour->StartPanel.get()));
    }
    // Play, the match, its result, and the result panel's Exit.
    void PlayOne(GamePlayer winner) {
        // Expects the play page with a game already drawn. The wait of 3.3 s outlasts the loading
        // bar, and the winner is then reported straight to the manager without any play. Ads are
        // closed twice, once before the result panel is checked and once after Exit, because the
        // next draw may ask for one.
        Tap(tour->playBtn.get());
        Run(3.3f);
        ASSERT_NE(manager->modeGameObj.get(), nullptr) << "the drawn game never arrived";
        manager->OnEndModeGame(winner);
        Run(1.2f);
        ads.CloseShown();
        Run(0.05f);
        ASSERT_TRUE(Shown(result));
        Tap(result->ButtonExit.get());
        ads.CloseShown();
        Run(0.05f);
    }
    // Counts draws by the interstitials they ask for, told apart from other ads by the start of
    // their placement name. The comparison adds 1 for a match and 0 otherwise.
    int Draws() {
        int n = 0;
        for (const std::string& p : ads.Interstitials())
            n += p.rfind(PlayTournamentPanel::kPlacementPrefix, 0) == 0;
        return n;
    }
    // Entry i belongs to match i + 1. The handles are used unchecked, so the row must still be
    // alive.
    std::vector<GamePlayer> Markers(const std::vector<engine::Handle<Brimo::WinPointTour>>& row) {
        std::vector<GamePlayer> out;
        for (const auto& m : row)
            out.push_back(m->Shown());
        return out;
    }
    // Gives the markers a tally should produce: {1, 2, 0} becomes P1, P2, Peace.
    static std::vector<GamePlayer> Players(const std::vector<int>& tally) {
        std::vector<GamePlayer> out;
        for (int v : tally)
            out.push_back(PlayTournamentPanel::FromTally(v));
        return out;
    }
    // Gives null if no counter belongs to the player; the tests use the result without checking
    // it.
    Brimo::TournamentPlayerProcess* FinalCounter(GamePlayer who) {
        for (auto* c :
             final_->object().GetComponentsInChildren<Brimo::TournamentPlayerProcess>(true))
            if (c->playerID == who)
                return c;
        return nullptr;
    }

    PlayTournamentPanel* tour = nullptr;
    TournamentResultPanel* final_ = nullptr;
};

TEST_F(Tournament, SevenMatchesGiveTheMarkersInOrderNoCupAndTheDrawHeadline) {
    const int goldBefore = GoldManager::Instance()->CurrentGold();
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    ASSERT_TRUE(Shown(tour->PlayPanel.get()));
    // Two wins for each side and three draws, so the tournament has to end level at 2 to 2.
    const std::vector<GamePlayer> results{GamePlayer::P1,   GamePlayer::P2, GamePlayer::Peace,
                                          GamePlayer::P1,   GamePlayer::P2, GamePlayer::Peace,
                                          GamePlayer::Peace};
    std::vector<int> drawn;
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        // The game must be there before Play is tapped. The mode button draws the first one, and
        // each later one comes from the Exit at the end of the previous PlayOne.
        ASSERT_TRUE(manager->currentMode && manager->currentMode->Bot);
        drawn.push_back(manager->currentMode->idPrefab);
        EXPECT_EQ(tour->gameRound->text, "GAME " + std::to_string(i + 1) + " / 7");
        PlayOne(results[i]);
        EXPECT_EQ(tour->listWin.size(), i + 1);
        EXPECT_EQ(GoldManager::Instance()->CurrentGold(), goldBefore)
            << "gold was paid inside the tournament";
    }
    EXPECT_EQ(tour->listWin, (std::vector<int>{1, 2, 0, 1, 2, 0, 0}));
    // Three duels: each comes again only once the other two have been drawn.
    for (size_t i = 0; i + 2 < 6; i += 3) {
        // Looks at draws 1 to 3 and 4 to 6; the seventh begins a third round and is left out.
        // Sorting removes the order within a round, which is not fixed.
        std::vector<int> round(drawn.begin() + static_cast<long>(i),
                               drawn.begin() + static_cast<long>(i) + 3);
        std::sort(round.begin(), round.end());
        EXPECT_EQ(round, (std::vector<int>{1, 5, 6}));
    }
    // The seventh Exit draws no eighth game behind the final panel.
    EXPECT_EQ(Draws(), 7);
    ASSERT_TRUE(Shown(final_));
    EXPECT_TRUE(manager->isPlayTournament);

    // The playback: one more marker every 0.25 s, in match order.
    EXPECT_EQ(Markers(final_->listWinPointTour), std::vector<GamePlayer>(7, GamePlayer::None));
    for (size_t shown = 1; shown <= 7; ++shown) {
        SCOPED_TRACE(shown);
        Run(TournamentResultPanel::kStepSeconds);
        std::vector<GamePlayer> want = Players(tour->listWin);
        // Blanks whatever is not yet due: with 3 shown, the row is P1, P2, Peace and four times
        // None.
        std::fill(want.begin() + static_cast<long>(shown), want.end(), GamePlayer::None);
        EXPECT_EQ(Markers(final_->listWinPointTour), want);
    }
    // The counters and the verdict are checked a little after the last marker, not in the same
    // instant.
    Run(0.1f);
    EXPECT_EQ(FinalCounter(GamePlayer::P1)->Count(), 2);
    EXPECT_EQ(FinalCounter(GamePlayer::P2)->Count(), 2);
    EXPECT_FALSE(FinalCounter(GamePlayer::P1)->CupShown());
    EXPECT_FALSE(FinalCounter(GamePlayer::P2)->CupShown());
    EXPECT_EQ(final_->State(), "WinnerPEACE");
    // Asks the animator as well, so a state that is named by the panel but not actually entered
    // would fail.
    EXPECT_TRUE(final_->AnimatorWinner->GetCurrentStateInfo().IsName("WinnerPEACE"));
    EXPECT_EQ(final_->headline->text, "DRAW!");
    EXPECT_EQ(final_->Winner, GamePlayer::Peace);
    // The play page's markers and counters show the same tally.
    EXPECT_EQ(Markers(tour->listWinPointTour), Players(tour->listWin));
    for (auto& c : tour->PlayPanelTournamentPlayerProcesses) {
        EXPECT_EQ(c->Count(), 2);
        EXPECT_FALSE(c->CupShown());
    }

    // An eighth result is refused and a further draw asks for nothing.
    log().Clear();
    // The list is full here. The result must be turned away with a warning and must not push out
    // an earlier one.
    hub->OnSaveGameTournament.Invoke(GamePlayer::P1);
    hub->OnNextGameTournament.Invoke();
    EXPECT_EQ(tour->listWin.size(), 7u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "already holds 7 results"));
    EXPECT_EQ(Draws(), 7);
}

TEST_F(Tournament, MenuOnTheFinalResultEndsItSoHomeMatchesPayGoldAgain) {
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    // Seven results without a match, four to three for P1. No frame runs before the next check, so
    // storing the seventh has to show the final panel at once.
    for (int v : {1, 1, 1, 1, 2, 2, 2})
        ASSERT_TRUE(tour->SaveGameTour(PlayTournamentPanel::FromTally(v)));
    ASSERT_TRUE(Shown(final_));
    // Seven steps of 0.25 s take 1.75 s, so the playback is over before Menu is tapped.
    Run(2.0f);
    Tap(final_->MenuBtn.get());
    EXPECT_FALSE(manager->isPlayTournament);
    EXPECT_FALSE(Shown(final_));
    EXPECT_FALSE(Shown(tour->StartPanel.get()));
    EXPECT_TRUE(Shown(home));
    EXPECT_TRUE(tour->listWin.empty());

    // Taken after the tournament has ended. The same kind of win that paid nothing inside it must
    // now add the 20 of row 1.
    const int before = GoldManager::Instance()->CurrentGold();
    StartMatch(1);
    manager->OnEndModeGame(GamePlayer::P1);
    Run(0.1f);
    EXPECT_EQ(GoldManager::Instance()->CurrentGold(), before + 20);
}

TEST_F(Tournament, NextTourStartsAgainFromTheStartPageWithTheFlagKept) {
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    // Three wins for P2, two for P1 and two draws, so blue leads without having won most of the
    // matches.
    for (int v : {2, 2, 0, 1, 2, 0, 1})
        tour->SaveGameTour(PlayTournamentPanel::FromTally(v));
    Run(2.0f);
    EXPECT_EQ(final_->State(), "WinnerBlue");
    Tap(final_->NextTourBtn.get());
    // Unlike Menu, this way out keeps the tournament running, with an empty list.
    EXPECT_TRUE(manager->isPlayTournament);
    EXPECT_TRUE(Shown(tour->StartPanel.get()));
    EXPECT_FALSE(Shown(tour->PlayPanel.get()));
    EXPECT_TRUE(tour->listWin.empty());
    EXPECT_EQ(Markers(tour->listWinPointTour), std::vector<GamePlayer>(7, GamePlayer::None));
    // The second tournament's final panel counts from a shown zero.
    Tap(tour->pVsPBtn.get());
    // P1 wins everything, so no marker ever counts for P2, whose counter must still show "0" and
    // not an empty text.
    for (int i = 0; i < 7; ++i)
        tour->SaveGameTour(GamePlayer::P1);
    Run(2.0f);
    ASSERT_TRUE(Shown(FinalCounter(GamePlayer::P2)->CountText.get()));
    EXPECT_EQ(FinalCounter(GamePlayer::P2)->CountText->text, "0");
    EXPECT_EQ(FinalCounter(GamePlayer::P1)->CountText->text, "7");
}

TEST_F(Tournament, TheLeaderTakesTheCupWhateverTheOrder) {
    struct Case {
        std::vector<int> tally;
        const char* state;
        const char* headline;
        bool redCup, blueCup;
    };
    // Draws count for neither side, so a single win and six draws take the cup at 1 to 0. In the
    // second row blue leads 3 to 2 after five matches and red still ends ahead at 4 to 3, so the
    // verdict must come from the whole tally and not from an early lead.
    const Case cases[] = {
        {{1, 1, 1, 1, 2, 2, 2}, "WinnerRed", "RED WINS!", true, false},
        {{2, 1, 2, 1, 2, 1, 1}, "WinnerRed", "RED WINS!", true, false},
        {{2, 2, 2, 2, 1, 1, 1}, "WinnerBlue", "BLUE WINS!", false, true},
        {{1, 0, 0, 0, 0, 0, 0}, "WinnerRed", "RED WINS!", true, false},
        {{0, 0, 0, 0, 0, 0, 0}, "WinnerPEACE", "DRAW!", false, false},
        {{1, 2, 0, 1, 2, 0, 0}, "WinnerPEACE", "DRAW!", false, false},
    };
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + std::string(" ") + ::testing::PrintToString(c.tally));
        for (int v : c.tally)
            tour->SaveGameTour(PlayTournamentPanel::FromTally(v));
        ASSERT_TRUE(Shown(final_));
        // 7 times 0.25 s plus 0.1 s gives 1.85 s, just past the last marker.
        Run(7 * TournamentResultPanel::kStepSeconds + 0.1f);
        EXPECT_EQ(final_->State(), c.state);
        EXPECT_EQ(final_->headline->text, c.headline);
        EXPECT_EQ(FinalCounter(GamePlayer::P1)->CupShown(), c.redCup);
        EXPECT_EQ(FinalCounter(GamePlayer::P2)->CupShown(), c.blueCup);
        // The counters on the play page must agree with those on the final panel.
        for (auto& p : tour->PlayPanelTournamentPlayerProcesses)
            EXPECT_EQ(p->CupShown(), p->playerID == GamePlayer::P1 ? c.redCup : c.blueCup);
        // Empties the list and returns to the play page for the next case. The panels are reused,
        // so a cup left over from this case would be noticed in the next.
        Tap(final_->NextTourBtn.get());
        Tap(tour->pVsPBtn.get());
    }
    // Against the bot the headline names the side as the player sees it.
    EXPECT_EQ(TournamentResultPanel::HeadlineFor(4, 3, false), "YOU WIN!");
    EXPECT_EQ(TournamentResultPanel::HeadlineFor(3, 4, false), "COM WINS!");
}

TEST_F(Tournament, BackAsksBeforeGivingUpOnceAResultIsStored) {
    OpenFromHome();
    // No result: Back on the start page ends it at once.
    Tap(tour->backStartBtn.get());
    EXPECT_FALSE(manager->isPlayTournament);
    EXPECT_FALSE(Shown(tour->StartPanel.get()));

    OpenFromHome();
    Tap(tour->pVsBotBtn.get());
    // The strength panel opens over the play page with the first game drawn.
    auto* strength = Find<Brimo::ChooseBotTourPanel>();
    ASSERT_TRUE(Shown(strength));
    EXPECT_TRUE(Shown(tour->PlayPanel.get()));
    EXPECT_FALSE(manager->PvsP);
    ASSERT_TRUE(manager->currentMode);
    // Its Back returns to the start page while nothing is stored.
    Tap(strength->backBtn.get());
    EXPECT_FALSE(Shown(strength));
    EXPECT_FALSE(Shown(tour->PlayPanel.get()));
    EXPECT_TRUE(Shown(tour->StartPanel.get()));
    EXPECT_TRUE(manager->isPlayTournament);

    // Choosing the bot again after Back must work as it did the first time, since the tournament
    // flag was kept.
    Tap(tour->pVsBotBtn.get());
    Tap(strength->playBtn.get());
    PlayOne(GamePlayer::P2);
    ASSERT_EQ(tour->listWin, std::vector<int>{2});
    // A match left through the bar's exit brings the give-up dialog.
    Tap(tour->playBtn.get());
    Run(3.3f);
    ASSERT_NE(manager->modeGameObj.get(), nullptr);
    // Leaves the match without reporting a winner, so the list must stay at the one stored result.
    manager->ExitMode();
    Run(0.1f);
    Brimo::TournamentExitPanel* dialog = tour->ExitPanel.get();
    ASSERT_TRUE(Shown(dialog));
    EXPECT_EQ(tour->listWin, std::vector<int>{2}) << "a match left without a result counts";
    // The dialog fills its markers only after a delay, so the check waits just beyond it.
    Run(Brimo::TournamentExitPanel::kShowDelay + 0.05f);
    EXPECT_EQ(Markers(dialog->listWinPointTour)[0], GamePlayer::P2);
    Tap(dialog->ResumeBtn.get());
    EXPECT_TRUE(Shown(tour->StartPanel.get()));
    EXPECT_TRUE(Shown(tour->PlayPanel.get()));
    // Resume blanks the dialog's markers, so its next opening fills an empty row.
    EXPECT_EQ(Markers(dialog->listWinPointTour)[0], GamePlayer::None);

    // Back on the start page asks too; Exit gives up and goes home.
    Tap(tour->backPlayBtn.get());
    ASSERT_TRUE(Shown(dialog));
    // Giving up clears the flag and the stored result together, and the start page closes to
    // uncover home.
    Tap(dialog->ExitBtn.get());
    EXPECT_FALSE(manager->isPlayTournament);
    EXPECT_TRUE(tour->listWin.empty());
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(tour->StartPanel.get()));
}

TEST_F(Tournament, OnlyDuelsWithABotAreEverDrawn) {
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    std::set<int> seen;
    // Draws without playing, which makes 300 draws cheap: with three duels that is 100 full
    // rounds.
    for (int i = 0; i < 300; ++i) {
        tour->NextGame();
        ASSERT_TRUE(manager->currentMode);
        EXPECT_TRUE(manager->currentMode->Bot) << manager->currentMode->name;
        EXPECT_TRUE(manager->currentMode->isActive) << manager->currentMode->name;
        seen.insert(manager->currentMode->idPrefab);
    }
    // Comparing the whole set proves two things: no other row was drawn, and none of the three was
    // left out.
    EXPECT_EQ(seen, (std::set<int>{1, 5, 6}));
}

class TournamentWithABrokenDuel : public Tournament {
protected:
    // Row 4 has both flags set and so counts as a duel, but its template cannot be created. Row 1
    // is an ordinary duel next to it.
    void BeforeBoot() override {
        WriteCatalogue({{1, "Test Duel", "TestDuel", true, true, 20},
                        {4, "Broken Duel", "NoSuchTemplate", true, true, 10}});
    }
};

TEST_F(TournamentWithABrokenDuel, AGameThatCannotStartBringsTheTournamentBack) {
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    // The draw may have picked either row, so the broken one is set by hand before Play.
    manager->currentMode = ModeGameSheet::Get(4);
    Tap(tour->playBtn.get());
    // Long enough for the loading bar to end and the start to be tried.
    Run(3.5f);
    EXPECT_EQ(manager->failedStarts, 1);
    EXPECT_TRUE(Shown(home));
    EXPECT_TRUE(manager->isPlayTournament);
    EXPECT_TRUE(Shown(tour->StartPanel.get()));
    EXPECT_TRUE(Shown(tour->PlayPanel.get()));
    // A game that never started must not be stored as a result, not even as a draw.
    EXPECT_TRUE(tour->listWin.empty());
}

class TournamentWithoutDuels : public Tournament {
protected:
    // Neither row has the second flag set, so there is nothing to draw from.
    void BeforeBoot() override {
        WriteCatalogue({{2, "Solo Puzzle", "TestDuel", true, false, 5},
                        {87, "Tool A", "TestDuel", true, false, 0}});
    }
};

TEST_F(TournamentWithoutDuels, ACatalogueWithoutABotDuelIsRefusedWithALine) {
    OpenFromHome();
    Tap(tour->pVsPBtn.get());
    // The refusal comes when a mode is chosen: the start page opened normally, or OpenFromHome
    // would have failed.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no duel with a bot"));
    EXPECT_FALSE(manager->isPlayTournament);
    EXPECT_FALSE(Shown(tour->PlayPanel.get()));
    EXPECT_TRUE(Shown(home));
}

} // namespace
} // namespace shell_test
