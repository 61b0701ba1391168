/*
 * Places or turns the win line for a direction code, then passes that code to the inherited
 * ScaleTo as the growth's id.
 */
#include "games/board/tic-tac-toe/tic_tac_toe_winline.h"

#include "engine/core/object.h"

void TicTacToeWinline::Start() {
    instance_ = handleAs<TicTacToeWinline>();
}

void TicTacToeWinline::SetWin(float x, float y, int direction) {
    engine::Transform& t = transform();
    switch (direction) {
    case 0:
        t.setLocalPosition({1.0f, y, 0.0f});
        t.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        break;
    case 1:
        t.setLocalPosition({x, 1.0f, 0.0f});
        t.setLocalEulerAngles({0.0f, 0.0f, 90.0f});
        break;
    case 2:
        // The diagonals only turn the line, so x and y go unread and the position stays as it was.
        t.setLocalEulerAngles({0.0f, 0.0f, 45.0f});
        break;
    case 3:
        t.setLocalEulerAngles({0.0f, 0.0f, -45.0f});
        break;
    default:
        return;
    }
    ScaleTo(direction, kGrownScale, kGrowStep);
}
