// The home grid and the card tap.
#include "panels_fixture.h"

namespace shell_test {
namespace {

// The suite needs nothing beyond the common panel world, in which the home is already open with
// its duels bound to cards. Its tests follow a card from the list behind the grid to what a tap
// leads to: the rival panel, an immediate one-player start, or the video popup in front of either.
// The others check the texts and the button around the grid, which listen to the hub and the gold
// manager.
class HomePanelTest : public PanelsWorld {};

TEST_F(HomePanelTest, DuelGridHoldsTheActiveDuelsOnly) {
    EXPECT_TRUE(Shown(home));
    EXPECT_EQ(manager->gameState, GameState::HOME);
    std::vector<int> grid;
    for (const auto& info : home->_modeItemInfos)
        grid.push_back(info.idPrefab);
    // The decider tools have their own page.
    EXPECT_EQ(grid, (std::vector<int>{1, 2, 4, 5}));
    // What the player sees: one card per duel, named in upper case, coloured as its entry.
    ModeGameSheet::Get(5)->color = {10, 200, 30, 255};
    // The cards were bound before the colour changed and must be bound again to pick it up.
    home->fancyGridView->Refresh();
    for (int id : grid) {
        SCOPED_TRACE(id);
        Brimo::ModeItem* card = CardFor(id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->TextGame->text, Brimo::look::Upper(ModeGameSheet::Get(id)->name));
        EXPECT_EQ(card->ImageGame->color, Brimo::look::ToColor(ModeGameSheet::Get(id)->color));
    }
    // Neither the duel left out of the grid nor a decider tool may have a card here.
    EXPECT_EQ(CardFor(3), nullptr);
    EXPECT_EQ(CardFor(87), nullptr);
}

TEST_F(HomePanelTest, CardTapOpensTheRivalPanelOrStartsAOnePlayerGameAtOnce) {
    struct Case {
        int id;
        bool rivalOpens;
    };
    for (Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.id);
        hub->OpenHome.Invoke();
        // The first round leaves this panel open over the home, where it would cover the second
        // card and spoil the visibility check.
        rival->object().SetActive(false);
        // Set to true so that the one-player start has something to clear. Game 1 leaves it alone,
        // as the choice is made later in the rival panel.
        manager->PvsP = true;
        Run(0.1f);
        Tap(CardFor(c.id));
        ASSERT_TRUE(manager->currentMode);
        EXPECT_EQ(manager->currentMode->idPrefab, c.id);
        EXPECT_EQ(Shown(rival), c.rivalOpens);
        // An entry without a bot is a one-player game: it loads straight away.
        EXPECT_EQ(manager->PvsP, c.rivalOpens);
        EXPECT_EQ(Shown(loadingBar), !c.rivalOpens);
        EXPECT_EQ(Shown(home), c.rivalOpens);
    }
}

TEST_F(HomePanelTest, WinCountsFollowTheHubAndIgnoreOtherSides) {
    hub->SetMainScore.Invoke(GamePlayer::P1, 4);
    hub->SetMainScore.Invoke(GamePlayer::P2, 7);
    // Sent after the real scores, so a 9 written to either label by mistake would replace the 4 or
    // the 7.
    hub->SetMainScore.Invoke(GamePlayer::Peace, 9);
    hub->SetMainScore.Invoke(GamePlayer::None, 9);
    EXPECT_EQ(home->mainScoreP1->text, "4");
    EXPECT_EQ(home->mainScoreP2->text, "7");
}

TEST_F(HomePanelTest, TitleBarShowsTheGoldBalanceAndTheTournamentButtonStartsOne) {
    ASSERT_NE(GoldManager::Instance(), nullptr);
    GoldManager::Instance()->AddGold(25);
    // Compared with the manager's balance and not with 25, since the player may have held gold
    // before.
    EXPECT_EQ(home->goldLabel->text, std::to_string(GoldManager::Instance()->CurrentGold()));
    int opened = 0;
    hub->OpenTournament.Add([&] { ++opened; });
    ShowDuels(); // the bottom bar belongs to the two-player page
    Tap(home->PlayTournamentBtnBottom.get());
    EXPECT_EQ(opened, 1);
    // The tap has to set this flag as well as raise the event, so that the manager knows a
    // tournament is being played.
    EXPECT_TRUE(manager->isPlayTournament);
}

TEST_F(HomePanelTest, PremiumCardWaitsForTheVideoThenGoesOn) {
    ModeGameSheet::Get(1)->PremiumMode = true;
    auto* popup = PopupPremiumGame::Instance();
    ASSERT_NE(popup, nullptr);
    // The click handler is called directly, with the id and entry a card would pass, to test the
    // premium branch without a touch.
    Brimo::HomePanel::OnClickItemListener({1, ModeGameSheet::Get(1)});
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FALSE(Shown(rival));
    ASSERT_TRUE(popup->OnCompletedWatchAds);
    // Takes the place of a finished video and hands back the game the popup kept. The normal path
    // then resumes, and game 1 has a bot, so the rival panel opens.
    popup->OnCompletedWatchAds(popup->currentModeGameSheet);
    EXPECT_TRUE(Shown(rival));
}

} // namespace
} // namespace shell_test
