/*
 * Turns a tap on one cell into a placement. Start keeps the cell's collider and subscribes to the
 * system's on/off event; Update maps the first touch through the system's camera to a world point
 * and asks physics what lies there. An accepted tap marks the cell as taken and hands its local
 * position to the match system.
 */
#include "games/board/tic-tac-toe/tic_tac_toe_input.h"

#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

void TicTacToeInput::Start() {
    if (auto* box = GetComponent<engine::BoxCollider2D>())
        boxCollider2D = box->handleAs<engine::BoxCollider2D>();
    if (auto* system = TicTacToeSystem::Instance())
        activeCollider_ = system->OnSetActiveInputCollider.Connect(
            this, &TicTacToeInput::OnSetActiveInputCollider);
}

void TicTacToeInput::OnSetActiveInputCollider(bool active) {
    if (auto* box = boxCollider2D.get())
        box->setEnabled(active);
}

// Only the first touch, and only in the frame it begins: a second finger, or a
// finger held or dragged onto the cell, marks nothing.
void TicTacToeInput::Update() {
    if (engine::Time::timeScale() < kMinTimeScale || engine::Input::touchCount() < 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began)
        return;
    TicTacToeSystem* system = TicTacToeSystem::Instance();
    if (!system)
        return;
    const engine::Camera* camera = system->mainCamera.get();
    engine::BoxCollider2D* box = boxCollider2D.get();
    if (!camera || !box)
        return;
    const glm::vec2 point(camera->ScreenToWorldPoint({touch.position, 0.0f}));
    // All nine cells see the same touch, so each goes on only if the collider found is its own.
    if (engine::Physics2D::Of(world()).scene().OverlapPoint(point) != box)
        return;
    // A cell may be free while the turn is not: canTouch is false during the hand-over and on the
    // bot's turn.
    if (isCheck || !system->canTouch)
        return;
    isCheck = true;
    const glm::vec3 cell = transform().localPosition();
    system->SpawPoolOXAndCheck(cell.x, cell.y);
}
