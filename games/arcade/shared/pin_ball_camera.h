#pragma once
// Camera shake of the arcade games: rocks the object it sits on (the game camera)
// about the screen axis for a fraction of a second. The game calls SideEffect() on
// a hit; the plain component does nothing there, a game's subclass picks the shake.
#include "foundation/utils/singleton.h"

class PinBallCamera : public Tools::Singleton<PinBallCamera> {
public:
    static constexpr float kStep = 0.25f; // degrees per rocking step, times range
    static constexpr float kWait = 0.03f; // seconds between steps

    float range = 1.0f;

    // The hit hook; empty here.
    virtual void SideEffect() {}
    // Four steps +, -, +, - (left) or -, +, -, + (right); each shake sums to zero,
    // so interleaved shakes still end at the rest angle.
    void LeftSideEffect();
    void RightSideEffect();

private:
    engine::Routine Rock(float sign);
};
