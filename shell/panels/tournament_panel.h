#pragma once
// The tournament: seven duels drawn at random from the catalogue, played by two
// players or against the bot, then the player with more wins is named.
// PlayTournamentPanel runs it (start page, play page with the drawn game, the
// seven result markers and both win counters); TournamentResultPanel plays the
// seven results back and names the winner; TournamentExitPanel asks before a
// tournament in progress is given up. While the manager's isPlayTournament is set
// no gold is paid and the result panel hands each result here.
#include "shell/mode_game_sheet.h"
#include "shell/panels/panel_look.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
struct AnimatorController;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brimo {

class UIManagerBrimo;
class PlayTournamentPanel;

// One result marker: red for a P1 win, blue for P2, purple for a draw.
class WinPointTour : public engine::Component {
public:
    engine::Handle<engine::Object> Blue, Red, Purple;

    // P1 shows only Red, P2 only Blue, Peace only Purple; None changes nothing.
    void SetWin(GamePlayer player);
    void ResetWinPoint();
    // What the marker shows (None when it is blank).
    GamePlayer Shown() const;

    // Builds a marker under `parent`: a blank ring with its three fills.
    static WinPointTour* Make(engine::Object& parent, std::string name, float size);

protected:
    void Start() override { FindParts(); }

private:
    // The fills are the marker's children at positions 1, 2 and 3.
    void FindParts();
};

// One player's win counter with its cup.
class TournamentPlayerProcess : public engine::Component {
public:
    GamePlayer playerID = GamePlayer::P1;
    engine::Handle<engine::ui::Text> CountText;
    engine::Handle<engine::Object> CupImage;

    void SetCountWin(int count);
    void SetCupImageActive(bool active);
    void HideCount();
    int Count() const { return count_; }
    bool CupShown() const;

    static TournamentPlayerProcess* Make(engine::Object& parent, std::string name, GamePlayer who,
                                         glm::vec4 colour, std::string label);

private:
    int count_ = 0;
};

// The final result: the seven results one by one, then the cup and the headline.
class TournamentResultPanel : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.25f;

    engine::Handle<PlayTournamentPanel> playTournamentPanel;
    std::vector<engine::Handle<WinPointTour>> listWinPointTour;
    engine::Handle<engine::ui::Button> NextTourBtn, MenuBtn;
    engine::Handle<engine::Animator> AnimatorWinner;
    engine::Handle<engine::ui::Text> headline;
    GamePlayer Winner = GamePlayer::None;

    // The animator state shown last ("Idle", "WinnerRed", "WinnerBlue", "WinnerPEACE").
    std::string State() const;
    // The headline a final tally gives.
    static std::string HeadlineFor(int p1Wins, int p2Wins, bool pvsP);

    void NextTourBtnOnclick();
    void MenuBtnOnclick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayBack();
    void PlayState(const std::string& state);
    std::vector<TournamentPlayerProcess*> Counters() const;
    std::string state_;
};

// Asks whether to give up a tournament that holds results.
class TournamentExitPanel : public engine::Component {
public:
    static constexpr float kShowDelay = 0.5f;

    engine::Handle<PlayTournamentPanel> playTournamentPanel;
    std::vector<engine::Handle<WinPointTour>> listWinPointTour;
    engine::Handle<engine::ui::Button> ResumeBtn, ExitBtn;

    void OnClickResume();
    void OnClickExit();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowResults();
    size_t shownCount_ = 0;
};

class PlayTournamentPanel : public engine::Component {
public:
    static constexpr int kGames = 7;
    static constexpr const char* kPlacementPrefix = "TournamentChooseMode:";

    engine::Handle<engine::Object> StartPanel, PlayPanel;
    engine::Handle<engine::Object> ChooseBotTourPanel;
    engine::Handle<TournamentResultPanel> ResultPanel;
    engine::Handle<TournamentExitPanel> ExitPanel;
    engine::Handle<engine::ui::Button> pVsPBtn, pVsBotBtn, backStartBtn, backPlayBtn, playBtn;
    engine::Handle<engine::Animator> pVsPBtnAnim, pVsBotBtnAnim;
    engine::Handle<engine::ui::Text> gameName, gameDesc, gameRound;
    look::GameTile gameBanner;
    std::vector<ModeGameSheet::Ptr> listModeGame;
    std::vector<engine::Handle<WinPointTour>> listWinPointTour;
    std::vector<engine::Handle<TournamentPlayerProcess>> PlayPanelTournamentPlayerProcesses;
    // One value per stored result: 1 a P1 win, 2 a P2 win, 0 a draw.
    std::vector<int> listWin;

    // 1, 2 or 0 for P1, P2 or Peace; -1 for None (never stored).
    static int TallyValue(GamePlayer player);
    // 1 as P1, 2 as P2, anything else as Peace.
    static GamePlayer FromTally(int value);
    int WinsOf(GamePlayer player) const;
    bool Full() const { return listWin.size() >= static_cast<size_t>(kGames); }

    // Buttons.
    void OnClick_pVsP_Btn();
    void OnClick_pVsBot_Btn();
    void OnClick_Play_Btn();
    void OnClick_backPlay_Btn();
    void OnClick_BackStart_Btn();
    void PlayGameBtn();

    void OpenTournament();
    void NextGame();
    // False (logged) when the result was refused: None, or the tally is full.
    bool SaveGameTour(GamePlayer player);
    void InitializedModeItem();
    void ResetTour();
    void CloseModePlayTour();
    // Ends the tournament, then raises OpenHome.
    void CloseAndGoHome();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool ChooseRandomMode();
    void ShowCounters();
    void ShowPages(bool start, bool play);
    void Build();
    engine::Routine EnableBotAnimLater();
    engine::Routine ComeBackIfHidden();

    engine::Handle<UIManagerBrimo> hub_;
    engine::RoutineId animRoutine_{};
};

// The idle pulse of the start page's two choice buttons.
std::shared_ptr<const engine::AnimatorController> TournamentButtonPulse();
// The final panel's states: "Idle", "WinnerRed", "WinnerBlue", "WinnerPEACE".
std::shared_ptr<const engine::AnimatorController> TournamentWinnerStates();

} // namespace Brimo
