#pragma once
// The mini-golf match: single shots in turn on one shared ball toward one shared
// hole, a new course after every second shot (with the ad pause when the remote
// switch allows it), one point a holed shot, the win by a two-point lead and the
// revive offer when the bot gets there. Scores are capped at maxScore; a match
// that reaches the cap without a two-point lead ends there with the higher score.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>
#include <vector>

class MiniGolfPlayer;
class MiniGoftPista;
namespace engine {
class SpriteRenderer;
namespace ui {
class Button;
}
} // namespace engine

class MiniGolfGameController : public engine::Component {
public:
    enum class StateAllowTrigger { Allow = 0, NotAllow = 1 };
    static constexpr float kPauseTimeScale = 0.01f;
    static constexpr float kRevivalFlagSeconds = 2.0f;
    static constexpr float kHideCourseWait = 0.5f;

    static MiniGolfGameController* Instance();

    // Authored.
    engine::Handle<engine::ui::Button> ButtonContinue;
    engine::Handle<MiniGolfPlayer> RedPlayer;
    engine::Handle<MiniGolfPlayer> BluePlayer;
    std::vector<engine::Handle<MiniGoftPista>> Pista;
    engine::Handle<engine::SpriteRenderer> MeshBoard;
    glm::vec4 MaterialBoardRed{1.0f};
    glm::vec4 MaterialBoardBlue{1.0f};
    float timeShowingPista = 0.35f;
    int maxScore = 10;
    std::vector<float> botTimeToShoot{2.0f, 1.5f, 1.0f}; // Easy, Normal, Hard
    std::vector<float> botForce{250.0f, 300.0f, 400.0f};

    GamePlayer PlayerTurn = GamePlayer::None;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;

    engine::Event<GamePlayer> OnChangePlayerTurn;
    engine::Event<int, GamePlayer> OnShowingPista;
    engine::Event<int, GamePlayer> OnHidingPista;
    engine::Event<> OnChangeRound;
    engine::Event<> OnAIShoot;

    StateAllowTrigger StateTrigger = StateAllowTrigger::NotAllow;
    int stepTurn = -1;
    int indexPistaCurrent = -1;
    bool isFistRound = true;
    bool hasShowPopupRevival = false;

    void UpdateScore(GamePlayer player, int points);
    void CheckWinLose();
    void RevivalPlayerRed();
    void ButtonContinueOnClick();
    MiniGoftPista* GetCurrentPista() const;
    int GetIndexPistaCurrent() const { return indexPistaCurrent; }
    static GamePlayer GetOtherPlayer(GamePlayer player);
    void SetStateTrigger(bool allow);
    bool AllowTrigger() const { return StateTrigger == StateAllowTrigger::Allow; }
    // Whether every course change pauses for the interstitial (remote AdsCustom 0).
    bool adPauseAllowed() const { return adPauseAllowed_; }
    bool pauseShowing() const { return pauseShowing_; }
    bool botMatch() const { return botMatch_; }
    bool refused() const { return refused_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartGame();
    void SetUpSides();
    void ChangePlayerTurn(GamePlayer player);
    void ChangeRound();
    void ShowingPista(int index, GamePlayer player);
    void HidingPista(int index, GamePlayer player);
    void AIShoot();
    void BlueReachedTheWin();
    engine::Routine EnumChangeRound();

    Brimo::MatchLink match_{"MiniGolfGameController"};
    bool adPauseAllowed_ = false;
    bool pauseShowing_ = false;
    bool botMatch_ = false;
    bool refused_ = false;
};
