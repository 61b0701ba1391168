/*
 * Moves a physics body towards a finger by velocity rather than by position. Awake finds the body
 * and remembers the starting place, and Start takes the gain from the controller. The touch
 * handler then adopts a finger, moves with it and releases it, while the physics step enforces the
 * box.
 */
#include "games/ball/air-hockey/hockey_paddle.h"

#include "games/ball/air-hockey/air_hockey_controller.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/common.hpp>

void HockeyPaddle::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        _rig = rb->handleAs<engine::Rigidbody2D>();
    else
        engine::Log::Error("HockeyPaddle on '" + object().name() + "' has no Rigidbody2D");
    _posStart = transform().position();
}

void HockeyPaddle::Start() {
    // Until this has run the gain is 0, so Move yields no speed.
    if (auto* controller = AirHockeyController::Instance())
        _power = controller->power;
}

void HockeyPaddle::StartMove(int fingerId) {
    engine::Log::Info("<color=blue>OnStartMove: </color>" + object().name());
    if (touchID == -1)
        touchID = fingerId;
}

void HockeyPaddle::Move(glm::vec2 point) {
    if (!_rig)
        return;
    const glm::vec2 target = glm::clamp(point, minPos, maxPos);
    const glm::vec2 own{transform().position()};
    // The speed grows with the gap: 2 units at a gain of 10 give 20 units per second.
    _rig->setVelocity((target - own) * _power);
}

void HockeyPaddle::EndMove() {
    touchID = -1;
    if (_rig)
        _rig->Sleep();
}

void HockeyPaddle::SetPosition() {
    EndMove();
    // Body and transform are both set, so neither keeps the old place.
    if (_rig)
        _rig->setPosition(glm::vec2(_posStart));
    transform().setPosition(_posStart);
}

// Box clamp: y first, then x, as positions, after the step moved the body.
void HockeyPaddle::FixedUpdate() {
    if (engine::Time::timeScale() < kMinTimeScale || !_rig)
        return;
    glm::vec2 p = _rig->position();
    const glm::vec2 before = p;
    if (p.y < minPos.y)
        p.y = minPos.y;
    else if (p.y > maxPos.y)
        p.y = maxPos.y;
    if (p.x < minPos.x)
        p.x = minPos.x;
    else if (p.x > maxPos.x)
        p.x = maxPos.x;
    // The body is written only when the clamp changed something, leaving ordinary motion to the
    // physics.
    if (p != before)
        _rig->setPosition(p);
}
