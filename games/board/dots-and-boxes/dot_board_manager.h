#pragma once
// Runs the dots-and-boxes board: the side to move and its colours, a line drawn
// by a tap or the bot, boxes filled and chains of three-sided boxes completed
// for the same side, the turn change with its camera colour and panel, the bot's
// choice and the end when every box is filled.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {
class Camera;
}

namespace Games::_63_DOTSBOXES::Scripts {

class DotBox;
class DotLine;

class DotBoardManager : public engine::Component {
public:
    static constexpr float kLineTime = 0.5f;
    static constexpr float kChainLineTime = 0.15f;
    static constexpr float kTurnTint = 0.6f;
    static constexpr float kBotWait = 0.2f;
    static constexpr float kPanelFade = 0.15f;
    static constexpr float kPanelHold = 0.3f;
    // Touches are ignored while the time scale is below this (pause, notices).
    static constexpr float kMinTimeScale = 0.15f;

    // Red (player 1) is to move.
    inline static bool isRed = true;

    std::vector<engine::Handle<DotBox>> dotBoxes;
    std::vector<engine::Handle<DotLine>> currentLines;
    glm::vec4 lineColors[2] = {};
    glm::vec4 boxColors[2] = {};
    glm::vec4 backgroundColors[2] = {};
    glm::vec4 unselectedLineColor{1.0f};
    glm::vec4 currentLineColor{1.0f};
    glm::vec4 currentBoxColor{1.0f};
    std::vector<engine::Handle<DotLine>> selectingLines; // drawn by the last move
    bool CanTouch = false;
    float rateToChooseBestLine = 0.5f;
    engine::Handle<engine::Object> changeTurnPanel; // holds a canvas group
    float changeTurnDelay = 2.5f;
    engine::Tween changeTurnAnim;
    engine::Handle<engine::Camera> mainCamera;
    std::function<void()> OnEndGameAction;
    std::function<void(GamePlayer)> OnPlusScoreAction;

    // Red to move, no line drawn, every box and line linked and reset.
    void SetUpData();
    void SetUpAction();
    // Draws `line` for the side to move.
    void OnSelectLine(DotLine& line);
    void CheckEndGame();
    bool IsEndGame() const;
    void BotChooseLine();
    // The bot's pick: with its rate the best line, else a random one.
    DotLine* ChooseBotLine();
    // An open line of a three-sided box at random, else any open line.
    DotLine* GetBestLine();
    // An open line at random, or null when all are drawn.
    DotLine* GetRandomLine();
    // Taps on the screen draw the line under the finger while this is on.
    void EnableTap();
    void DisableTap();
    bool TapEnabled() const { return tapOn_; }
    bool IsRed() const { return isRed; }
    void SetIsRed(bool red);
    // The open line nearest a world point, within its collider; null when none.
    DotLine* LineAt(glm::vec2 world) const;

protected:
    void Update() override;

private:
    engine::Routine Decide(engine::Handle<DotLine> line);
    engine::Routine FillBoxes(engine::Handle<DotLine> line, std::vector<DotBox*> boxes);
    engine::Routine DrawMissingLine(engine::Handle<DotLine> line);
    engine::Routine ChangeTurn();
    engine::Routine BotAfterWait();
    engine::Routine ShowTurnPanel(bool red, float delay);
    void Draw(DotLine& line, float seconds, std::function<void()> done);
    bool BotsTurn() const;

    bool tapOn_ = false;
    engine::RoutineId panelRoutine_{};
};

} // namespace Games::_63_DOTSBOXES::Scripts
