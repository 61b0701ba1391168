/*
 * Steers the bot's paddle by setting a fresh velocity each frame from the gap to a computed
 * target. It shares the body, box and gain of the base paddle, whose physics-step clamp also holds
 * this one in its box.
 */
#include "games/ball/air-hockey/ai_hockey_paddle.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

void AIHockeyPaddle::Init(engine::Object* puck, BotState strength) {
    _puck = puck ? puck->handle() : engine::Handle<engine::Object>{};
    const int index = static_cast<int>(Brimo::BotStateFromInt(static_cast<int>(strength)));
    speedState = kSpeedStates[index];
}

glm::vec3 AIHockeyPaddle::TargetFor(glm::vec3 own, glm::vec3 puck) const {
    const float k = speedState;
    glm::vec3 t = own;
    // With k 0.9, own x 0 and puck x 3 the target is 0.3, which a gain of 10 turns into 3 units
    // per second.
    t.x = std::clamp(own.x * k + puck.x * (1.0f - k), minPos.x, maxPos.x);
    if (puck.y > kOwnHalfY) {
        if (own.y - puck.y > kChaseGap)
            t.y = own.y - k;
        else if (own.y < maxPos.y)
            t.y = own.y + k;
    } else {
        // With the default box top of 7.75 the guard line lies at y 5.75.
        t.y = maxPos.y - kGuardDepth;
    }
    return t;
}

void AIHockeyPaddle::Update() {
    engine::Object* puck = _puck.get();
    if (!puck || !_rig)
        return;
    const glm::vec3 own = transform().position();
    target = TargetFor(own, puck->transform().position());
    const glm::vec3 v = (target - own) * _power;
    _rig->setVelocity({v.x, v.y});
}
