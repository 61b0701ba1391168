#pragma once
// The simultaneous rock-paper-scissors duel: every turn both sides pick during a
// 3-2-1 count, the picks are revealed and judged, and the first to `WinScore`
// points wins (the shorter match keeps the target). Against the bot, its win is
// offered as a revive with the same points.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <array>

namespace engine {
class Object;
class ParticleSystem;
namespace ui {
class Text;
}
} // namespace engine

class RPS_PlayerController;
class RPS_ComputerController;

namespace Brimo {

class RPS_GameController : public engine::Component {
public:
    enum class StateGame { Start = 0, Playing = 1, End = 2 };
    static constexpr float kCountLead = 1.0f / 3.0f;
    static constexpr float kParticleDelay = 0.55f;
    static constexpr float kReportDelay = 1.4f;
    static constexpr float kWinPause = 1.5f;

    int WinScore = 3;
    float timePerTurn = 40.0f;
    float doiShowAnim = 0.5f;
    int Score1 = 0;
    int Score2 = 0;
    StateGame stateGame = StateGame::Start;
    bool com = false;
    // The bot's chance to beat red's pick, Easy, Normal, Hard.
    std::array<float, 3> winRates{0.2f, 0.4f, 0.8f};

    engine::Handle<RPS_PlayerController> Player1;
    engine::Handle<RPS_PlayerController> Player2;
    engine::Handle<RPS_ComputerController> Computer;
    engine::Handle<engine::ui::Text> myText;
    engine::Handle<engine::ParticleSystem> winParticle;
    engine::Handle<engine::Object> RedHit;
    engine::Handle<engine::Object> BlueHit;

    // The live duel, null when there is none.
    static RPS_GameController* Instance() { return instance_.get(); }

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void BeginTurn();
    void ResetTurn();
    // The side that takes the turn, null for a draw.
    RPS_PlayerController* CheckWinnerOfTurn() const;
    // The side at `WinScore`, red first; null while nobody is.
    RPS_PlayerController* CheckWinnerOfGame() const;
    void EndGame();
    void RevivalPlayerRed();
    void ShowPlayer1ScorePopup();
    void ShowPlayer2ScorePopup();
    bool IsPlayingState() const { return stateGame == StateGame::Playing; }
    // Turns judged so far (draws included).
    int turns() const { return turns_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CountDown(int countdownTime);
    engine::Routine EndTurn();
    engine::Routine UpdateScore(RPS_PlayerController* winner);
    void ShowCount(bool on, int value);

    MatchLink match_{"RPS_GameController"};
    int turns_ = 0;
    inline static engine::Handle<RPS_GameController> instance_;
};

} // namespace Brimo
