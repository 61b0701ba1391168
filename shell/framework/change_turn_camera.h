#pragma once
// Shows whose turn it is: the camera background blends along a gradient towards the
// red end (player 1) or the blue end (player 2), and the board may turn to face the
// player. Also a short camera shake.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"

class ChangeTurnCamera : public engine::Component {
public:
    static constexpr float kStepWait = 0.02f;
    static constexpr float kStepFactor = 0.25f;
    static constexpr float kCloseEnough = 0.01f;
    static constexpr float kTurnWait = 0.5f;
    static constexpr float kTurnTime = 0.5f;

    // The component of the running game (the last one created).
    static ChangeTurnCamera* Instance() { return instance_.get(); }

    engine::Gradient Colors;                   // 0 red end (P1), 1 blue end (P2)
    engine::Handle<engine::Camera> mainCamera; // coloured and shaken
    bool IsRotateCam = false;                  // also turn this object at each turn
    float AngelOfPlayer1 = 90;
    float AngelOfPlayer2 = -90;

    // Red's turn blends from 1 to 0, blue's from 0 to 1: always from the other end.
    void ChangePlayerTurn(bool isPlayerRed);
    // P1 as red, P2 as blue; any other value changes nothing.
    void ChangePlayerTurn(GamePlayer player);
    void ShakeCam(float strengh);

    void Awake() override;

private:
    engine::Routine BlendStep(float from, float to, float angle);
    void SetBackground(glm::vec4 color);

    inline static engine::Handle<ChangeTurnCamera> instance_;
};
