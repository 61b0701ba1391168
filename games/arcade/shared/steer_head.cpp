/*
 * Shared steps of a head that moves along its own up axis: TakeStartPose fills in the body and
 * pose once, EaseUpToStick turns the axis, and RunAlongUp makes the velocity match it.
 */
#include "games/arcade/shared/steer_head.h"

#include "games/arcade/shared/spin_war_input.h"
#include "games/arcade/shared/up_axis.h"

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

namespace arcade {

void RunAlongUp(const engine::Transform& t, engine::Rigidbody2D* body, float speed) {
    if (!body)
        return;
    const glm::vec3 up = t.up();
    // Replaces the velocity, so after a turn the body keeps its old course until this is called
    // again.
    body->setVelocity(glm::vec2(up.x, up.y) * speed);
}

void EaseUpToStick(engine::Transform& t, SpinWarInput* input, float turnRate) {
    if (!input)
        return;
    // Reads x and y, so the input has to be one that answers (x, y, 0); the base SpinWarInput puts
    // the stick's second axis in z.
    const glm::vec3 v = input->GetValueJoystick();
    EaseUpAxis(t, {v.x, v.y}, std::clamp(engine::Time::deltaTime() * turnRate, 0.0f, 1.0f));
}

void TakeStartPose(engine::Component& head, engine::Handle<engine::Rigidbody2D>& body,
                   glm::vec2& pos, glm::vec2& up) {
    if (auto* rb = head.GetComponent<engine::Rigidbody2D>())
        body = rb->handleAs<engine::Rigidbody2D>();
    const glm::vec3 p = head.transform().position();
    const glm::vec3 u = head.transform().up();
    pos = {p.x, p.y};
    up = {u.x, u.y};
}

} // namespace arcade
