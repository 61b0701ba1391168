#pragma once
// The tanks game's camera shake: a hit rocks the camera left, and right 0.1 s later.
#include "games/arcade/shared/pin_ball_camera.h"

class TanksCamera : public PinBallCamera {
public:
    static constexpr float kSecondShake = 0.1f;

    void SideEffect() override;

private:
    engine::Routine RightLater();
};
