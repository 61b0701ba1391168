/*
 * Each side effect starts its own Rock routine, which turns the object in small alternating steps.
 */
#include "games/arcade/shared/pin_ball_camera.h"

#include "engine/core/object.h"

void PinBallCamera::LeftSideEffect() {
    StartRoutine(Rock(1.0f));
}

void PinBallCamera::RightSideEffect() {
    StartRoutine(Rock(-1.0f));
}

engine::Routine PinBallCamera::Rock(float sign) {
    const float step = kStep * range;
    for (int i = 0; i < 4; ++i) {
        const float turn = (i % 2 == 0 ? sign : -sign) * step;
        transform().RotateWorld({0.0f, 0.0f, turn});
        // There is no wait after the last step, so a shake lasts about 3 x 0.03 = 0.09 s.
        if (i < 3)
            co_await engine::WaitForSeconds{kWait};
    }
}
