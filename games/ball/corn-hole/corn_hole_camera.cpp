/*
 * Moves, turns and zooms the camera in answer to two controller events. OnSetUp starts the zoom
 * from defaultSize to targetSizeStartingThrow; OnChangeTurn recolours the background and starts
 * the move back to the rest position at the side's angle. OnCompleteMoveToPlayer fires once that
 * move and a short wait are over.
 */
#include "games/ball/corn-hole/corn_hole_camera.h"

#include "games/ball/corn-hole/corn_hole_controller.h"
#include "games/ball/corn-hole/corn_hole_player.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

// The difference is brought within -180 to 180 before scaling: from 350 to 10 it is -340, which
// becomes 20, so f = 0.5 returns 360. The result is not wrapped back into 0 to 360.
float TurnToward(float from, float to, float f) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    return from + delta * std::clamp(f, 0.0f, 1.0f);
}

// ---- set-up ------------------------------------------------------------------

void CornHoleCamera::SetUp() {
    // Every later move returns here, so SetUp has to run while the camera stands at its rest
    // position.
    defaultPosition = transform().position();
    CornHoleGameController* controller = CornHoleGameController::Instance();
    if (!controller)
        return;
    controller->OnSetUp.Add(this, [this] {
        StopRoutine(zooming_);
        zooming_ = StartRoutine(ZoomOut());
    });
    controller->OnChangeTurn.Add(this, [this](GamePlayer side) { ChangeTurn(side); });
}

void CornHoleCamera::OnDestroy() {
    if (CornHoleGameController* c = CornHoleGameController::Instance()) {
        c->OnSetUp.RemoveAll(this);
        c->OnChangeTurn.RemoveAll(this);
    }
}

engine::Camera* CornHoleCamera::camera() const {
    return GetComponent<engine::Camera>();
}

float CornHoleCamera::Angle() const {
    return transform().eulerAngles().z;
}

// ---- update ------------------------------------------------------------------

void CornHoleCamera::ChangeTurn(GamePlayer side) {
    CornHoleGameController* controller = CornHoleGameController::Instance();
    if (CornHolePlayer* p = controller ? controller->PlayerOf(side) : nullptr)
        if (engine::Camera* cam = camera())
            cam->backgroundColor = p->Color;
    // A move still under way is stopped, or two routines would pull the angle towards different
    // sides.
    StopRoutine(moving_);
    moving_ = StartRoutine(
        MoveToPlayer(side == GamePlayer::P1 ? rotationZPlayerRed : rotationZPlayerBlue));
}

engine::Routine CornHoleCamera::MoveToPlayer(float angle) {
    engine::Camera* cam = camera();
    for (float elapsed = 0.0f;;) {
        elapsed += engine::Time::deltaTime();
        const float f = std::clamp(elapsed / timeMoveToPlayer, 0.0f, 1.0f);
        // Each step covers the fraction f of what is still left, not of the whole way, so the move
        // runs ahead of a linear one. With quarter-second frames and a 1 s move, 0.75, 0.375, 0.09
        // and then 0 of the distance remain; f = 1 on the last step lands exactly on the target.
        const glm::vec3 at = transform().position();
        transform().setPosition(at + (defaultPosition - at) * f);
        transform().setEulerAngles({0.0f, 0.0f, TurnToward(Angle(), angle, f)});
        if (cam)
            cam->orthographicSize += (targetSizeStartingThrow - cam->orthographicSize) * f;
        if (elapsed >= timeMoveToPlayer)
            break;
        co_await engine::NextFrame{};
    }
    if (CornHoleGameController* controller = CornHoleGameController::Instance())
        for (CornHolePlayer* p : {controller->RedPlayer.get(), controller->BluePlayer.get()})
            if (p)
                p->OnMoveUiPlayerOutSide.Invoke(false);
    co_await engine::WaitForSeconds{kArriveWait};
    OnCompleteMoveToPlayer.Invoke();
}

engine::Routine CornHoleCamera::ZoomOut() {
    engine::Camera* cam = camera();
    if (!cam)
        co_return;
    cam->orthographicSize = defaultSize;
    for (float elapsed = 0.0f; elapsed < timeZoomOut;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        cam->orthographicSize = defaultSize + (targetSizeStartingThrow - defaultSize) *
                                                  std::min(elapsed / timeZoomOut, 1.0f);
    }
    // Sets the exact end size, also when timeZoomOut is 0 and the loop never runs.
    cam->orthographicSize = targetSizeStartingThrow;
}
