#pragma once
// One touch cell of the board: a tap that begins on its collider, while the mover
// may tap and the game is not paused, marks the cell.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class BoxCollider2D;
}
class TicTacToeSystem;

class TicTacToeInput : public engine::Component {
public:
    // Touches are ignored while the time scale is below this (pause, notices).
    static constexpr float kMinTimeScale = 0.15f;

    bool isCheck = false; // taken by a tap, or reserved by the bot's chosen move
    engine::Handle<engine::BoxCollider2D> boxCollider2D;

    void OnSetActiveInputCollider(bool active);
    void SetChecked(bool checked) { isCheck = checked; }

protected:
    void Start() override;
    void Update() override;

private:
    // Goes with the cell; harmless if the system goes first.
    engine::Connection activeCollider_;
};
