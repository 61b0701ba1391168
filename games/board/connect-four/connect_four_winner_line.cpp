/*
 * Publishes itself on Start; for a known direction code, SetWin poses the line and starts its
 * growth.
 */
#include "games/board/connect-four/connect_four_winner_line.h"

#include "engine/core/object.h"

void Connect4WinnerLine::Start() {
    instance_ = handleAs<Connect4WinnerLine>();
}

void Connect4WinnerLine::SetWin(float x, float y, int direction) {
    // Indexed by direction code; a lane runs along local x, so code 0 needs no turn.
    static constexpr float kAngles[] = {0.0f, 90.0f, -45.0f, 45.0f};
    if (direction < 0 || direction > 3)
        return;
    engine::Transform& t = transform();
    t.setLocalPosition({x, y, 0.0f});
    t.setLocalEulerAngles({0.0f, 0.0f, kAngles[direction]});
    ScaleTo(1, kGrownScale, kGrowStep);
}
