#pragma once
// The mancala rules on the physical board: taps on pits, sowing ball by ball
// round the ring of 13 places (the opponent's store is passed over), the free
// move, the capture, the turn display (camera colour and a fading panel), the
// bot's pick and the end sweep. Scores and the end go out through two callbacks
// that the match adapter sets.
#include "games/board/mancala/mancala_pits.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace Games::_82_MANCALA::Script {

class MancalaBoard : public engine::Component {
public:
    static constexpr int kMaxNumBall = 4;
    static constexpr float kTurnTween = 0.7f;
    static constexpr float kPanelFade = 0.6f;
    static constexpr float kFirstPanelDelay = 2.5f;
    static constexpr float kLift = 1.5f;
    static constexpr float kLiftTime = 0.5f;
    static constexpr float kBallEvery = 0.2f;
    static constexpr float kFlight = 0.7f;
    static constexpr float kArrive = 0.5f;
    static constexpr float kBotFreeMoveWait = 1.2f;
    static constexpr float kEndWait = 2.0f;
    // Touches are ignored while the time scale is below this (pause, notices).
    static constexpr float kMinTimeScale = 0.15f;

    engine::Handle<MancalaPlayer> playerRed, playerBlue;
    std::vector<engine::Handle<MancalaBall>> balls;
    engine::Handle<engine::Object> ballContainer; // the placed balls, in pit order
    std::vector<MancalaHole*> _holes;             // red's six, then blue's six
    std::array<glm::vec4, 2> playerColors{};
    engine::Handle<engine::Camera> mainCamera;
    // Half the cell around a pit that a tap selects it in.
    glm::vec2 tapHalf{0.7f, 1.1f};

    bool canTouch = false;
    int ballPerHole = 4;
    int maxNumBall = kMaxNumBall;

    engine::Handle<engine::Object> changeTurnPanel;
    engine::Handle<engine::SpriteRenderer> changeTurnBack;
    engine::Handle<engine::WorldText> changeTurnText;
    float changeTurnDelay = kFirstPanelDelay;
    engine::Tween changeTurnAnim;

    glm::vec4 holeChangeColor{1.0f};
    glm::vec4 bigHoleChangeColorRed{1.0f};
    glm::vec4 bigHoleChangeColorBlue{1.0f};

    std::function<void(int, bool)> OnScoreChangedEvent; // points, isRed
    std::function<void()> OnEndGameEvent;

    MancalaHole* currentHole = nullptr;
    engine::Tween lastTween;
    MancalaHole* lastHole = nullptr;

    static bool IsRed() { return isRed_; }
    // Runs the turn display.
    void SetIsRed(bool red);
    bool PanelShown() const;

    void SetUpData(const DataConfig::MancalaDataConfig& config, DataConfig::LevelEnum level);
    // A player's tap on a pit that may be played.
    void OnHoleClicked(MancalaHole* clickedHole);
    // The bot's pick: no check is made.
    void OnHoleClicked(MancalaHole* clickedHole, bool isBot);
    void EnableTap();
    void DisableTap();
    static void BlockHole(MancalaPlayer& player);
    void UnBlockHole(MancalaPlayer& player);
    bool IsEndGame() const;
    static int GetBestHoleIndexToChoose(const std::vector<MancalaHole*>& legal,
                                        const std::vector<MancalaHole*>& bluePits,
                                        const std::vector<MancalaHole*>& redPits);
    void OnScoreChanged(int score, bool isRedPlayer);
    void PlayBot();
    void ChangeColorHoleBorder(MancalaHole& hole, glm::vec4 color);
    MancalaHole* HoleAt(glm::vec2 point) const;

protected:
    void Update() override;

private:
    engine::Routine DistributeBallInHole(MancalaHole* first);
    engine::Routine MoveBall(MancalaHole* first);
    engine::Routine MakeDecision(MancalaHole* first, MancalaHole* last);
    engine::Routine ChangeTurn();
    engine::Routine ShowPanel(bool red);
    engine::Routine CaptureAllBallToBigHole();
    void SendBall(MancalaBall& ball, MancalaHole& target, bool moverRed);
    void SetPanelAlpha(float alpha);
    MancalaPlayer* Mover(bool red) const { return (red ? playerRed : playerBlue).get(); }

    inline static bool isRed_ = true;
    bool tapConnected_ = true;
    float panelAlpha_ = 0.0f;
    engine::RoutineId panelRoutine_{};
    bool panelRunning_ = false;
};

} // namespace Games::_82_MANCALA::Script
