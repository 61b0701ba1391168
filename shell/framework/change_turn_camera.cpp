/*
 * Blends the camera background between the ends of a gradient when the turn changes, and can
 * rotate its own object and shake the camera. Each colour step is a separate routine that passes
 * the value it reached to the next, so no field holds the progress.
 */
#include "shell/framework/change_turn_camera.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"

#include <cmath>

void ChangeTurnCamera::Awake() {
    instance_ = handleAs<ChangeTurnCamera>();
}

void ChangeTurnCamera::ChangePlayerTurn(bool isPlayerRed) {
    if (isPlayerRed)
        StartRoutine(BlendStep(1.0f, 0.0f, AngelOfPlayer1));
    else
        StartRoutine(BlendStep(0.0f, 1.0f, AngelOfPlayer2));
}

void ChangeTurnCamera::ChangePlayerTurn(GamePlayer player) {
    if (player == GamePlayer::P1)
        ChangePlayerTurn(true);
    else if (player == GamePlayer::P2)
        ChangePlayerTurn(false);
}

// Each step covers a quarter of the way left and starts the next, then turns the
// board 0.5 s later: the turn lands about 0.5 s after the last colour step.
engine::Routine ChangeTurnCamera::BlendStep(float from, float to, float angle) {
    co_await engine::WaitForSeconds{kStepWait};
    // From 0 to 1 this gives 0.25, 0.4375 and so on. The gap shrinks by a quarter each time and
    // drops below kCloseEnough at the 17th step, where the exact end colour is set.
    const float h = from + (to - from) * kStepFactor;
    SetBackground(Colors.Evaluate(h));
    if (std::fabs(h - to) < kCloseEnough)
        SetBackground(Colors.Evaluate(to));
    else
        StartRoutine(BlendStep(h, to, angle));
    co_await engine::WaitForSeconds{kTurnWait};
    if (IsRotateCam)
        engine::DORotate(transform(), {0.0f, 0.0f, angle}, kTurnTime);
}

void ChangeTurnCamera::ShakeCam(float strengh) {
    engine::Camera* cam = mainCamera.get();
    if (!cam)
        return;
    engine::DOShakePosition(cam->transform(), 0.1f, glm::vec3(strengh), 10, 90.0f, false, true);
}

void ChangeTurnCamera::SetBackground(glm::vec4 color) {
    if (engine::Camera* cam = mainCamera.get())
        cam->backgroundColor = color;
}
