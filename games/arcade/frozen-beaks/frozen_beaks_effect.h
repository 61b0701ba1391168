#pragma once
// The short-lived wall-hit mark: a ring that widens and fades, then goes.
#include "engine/core/component.h"

class FrozenBeaksEffectHit : public engine::Component {
public:
    static constexpr float kLife = 0.5f;
    // Plays "EffectHit": the look for this moment of its life.
    const char* animationState = "EffectHit";

protected:
    void Update() override;

private:
    float age_ = 0.0f;
};
