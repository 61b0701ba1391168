/*
 * Splits one shake in two, the second half coming from a delayed routine.
 */
#include "games/arcade/tanks/tanks_camera.h"

void TanksCamera::SideEffect() {
    LeftSideEffect();
    StartRoutine(RightLater());
}

engine::Routine TanksCamera::RightLater() {
    co_await engine::WaitForSeconds{kSecondShake};
    RightSideEffect();
}
