// The result panel: headline per winner and the ways on.
#include "panels_fixture.h"

namespace shell_test {
namespace {

// Ends matches with a chosen winner and checks the result panel's headline, ribbon colour and
// buttons, and where each button leads. EndWith plays a match up to its result; tests then tap a
// button and inspect the manager, the hub's events and the visible panels. The manager holds the
// entry, opponent and bot level that Replay and Next start from, so tests set these before the
// match ends.
class ResultPanelTest : public PanelsWorld {
protected:
    void EndWith(int id, bool pvsP, GamePlayer winner) {
        StartMatch(id, pvsP);
        ASSERT_NE(manager->modeGameObj.get(), nullptr);
        manager->OnEndModeGame(winner);
        Run(0.05f);
    }
};

TEST_F(ResultPanelTest, HeadlineNamesTheWinnerInItsColour) {
    struct Case {
        GamePlayer winner;
        bool pvsP;
        const char* headline;
        glm::u8vec4 colour;
    };
    Brimo::BrimoManager& m = *manager;
    // The same winner, P2, is named differently by mode: "YOU WON!" against a person and "COM
    // WON!" against the bot. A draw has a colour of its own instead of a player's.
    for (Case c : {Case{GamePlayer::P1, false, "YOU WON!", m.colorP1},
                   Case{GamePlayer::P2, true, "YOU WON!", m.colorP2},
                   Case{GamePlayer::P2, false, "COM WON!", m.colorP2},
                   Case{GamePlayer::Peace, true, "DRAW!", {255, 199, 51, 255}}}) {
        SCOPED_TRACE(c.headline);
        EndWith(1, c.pvsP, c.winner);
        ASSERT_TRUE(Shown(result));
        EXPECT_EQ(result->resultText->text, c.headline);
        EXPECT_EQ(result->winner, c.winner);
        // The ribbon stores fractions, so they are scaled and rounded before the byte conversion.
        // Without rounding, 199 / 255 * 255 could land just under 199 and be cut to 198.
        EXPECT_EQ(glm::u8vec4(glm::round(result->ribbon->color * 255.0f)), c.colour);
        EXPECT_TRUE(Shown(result->ButtonReplay.get()));
        EXPECT_TRUE(Shown(result->ButtonNext.get()));
        Tap(result->ButtonExit.get());
        Run(1.2f);
    }
    // A draw keeps the headline's turn; a win sets it upright.
    result->resultTransform->object().transform().setLocalEulerAngles({0, 0, 180});
    EndWith(1, true, GamePlayer::Peace);
    // 180 and -180 are the same turn, so the sign is dropped.
    EXPECT_NEAR(std::abs(result->resultTransform->object().transform().localEulerAngles().z),
                180.0f, 0.01f);
    Tap(result->ButtonExit.get());
    EndWith(1, true, GamePlayer::P1);
    EXPECT_NEAR(result->resultTransform->object().transform().localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(ResultPanelTest, LeavingWithoutAResultShowsNothing) {
    StartMatch(1);
    manager->ExitMode();
    Run(0.1f);
    EXPECT_FALSE(Shown(result));
    EXPECT_TRUE(Shown(home));
}

TEST_F(ResultPanelTest, ButtonsReplayGoToTheNextDuelOrGoHome) {
    // Replay: the same game again, against the same bot.
    manager->botState = BotState::Hard;
    EndWith(5, false, GamePlayer::P2);
    Tap(result->ButtonReplay.get());
    EXPECT_FALSE(Shown(result));
    EXPECT_EQ(manager->currentMode->idPrefab, 5);
    EXPECT_FALSE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Hard);
    EXPECT_TRUE(Shown(loadingBar));
    Run(3.3f);
    ASSERT_NE(manager->modeGameObj.get(), nullptr);

    // Next: the following duel (wrapping to the lowest id), two players at Easy.
    manager->OnEndModeGame(GamePlayer::P1);
    Run(0.05f);
    Tap(result->ButtonNext.get());
    EXPECT_FALSE(Shown(result));
    EXPECT_EQ(manager->currentMode->idPrefab, 1);
    EXPECT_TRUE(manager->PvsP);
    EXPECT_EQ(manager->botState, BotState::Easy);
    Run(3.3f);

    // Home: the game goes and the home panel is back.
    manager->OnEndModeGame(GamePlayer::P1);
    Run(0.05f);
    Tap(result->ButtonExit.get());
    Run(0.05f);
    EXPECT_EQ(manager->modeGameObj.get(), nullptr);
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(result));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ResultPanelTest, InATournamentOnlyHomeIsOfferedAndTheResultIsSavedFirst) {
    std::vector<std::string> order;
    // The listeners append to one list, so the final comparison covers the order and also that
    // each event came exactly once.
    hub->OnSaveGameTournament.Add(
        [&](GamePlayer p) { order.push_back("save " + std::string(Brimo::ToString(p))); });
    hub->OpenTournament.Add([&] { order.push_back("open"); });
    hub->OnNextGameTournament.Add([&] { order.push_back("next"); });
    // Set before the match so that the panel opens in its tournament form.
    manager->isPlayTournament = true;
    EndWith(1, true, GamePlayer::Peace);
    EXPECT_FALSE(Shown(result->ButtonReplay.get()));
    EXPECT_FALSE(Shown(result->ButtonNext.get()));
    Tap(result->ButtonExit.get());
    EXPECT_EQ(order, (std::vector<std::string>{"save Peace", "open", "next"}));
}

TEST_F(ResultPanelTest, NextWithNoOtherDuelGoesHomeInsteadOfStranding) {
    // Switches off the duels that Next could choose. The button is still offered, so tapping it
    // has to lead somewhere.
    for (int id : {1, 4, 5})
        ModeGameSheet::Get(id)->isActive = false;
    EndWith(2, false, GamePlayer::P1); // a one-player entry: no duel follows it
    ASSERT_TRUE(Shown(result->ButtonNext.get()));
    Tap(result->ButtonNext.get());
    Run(0.05f);
    EXPECT_TRUE(Shown(home));
    EXPECT_EQ(manager->modeGameObj.get(), nullptr);
}

} // namespace
} // namespace shell_test
