#pragma once
// A 2D head that runs along its up axis and, while its stick is held, eases that
// axis toward the stick (the snakes' heads and the crown chase's).
#include "engine/core/handle.h"
#include "engine/core/transform.h"

#include <glm/vec2.hpp>

class SpinWarInput;
namespace engine {
class Component;
class Rigidbody2D;
} // namespace engine

namespace arcade {

// The body's velocity set to the up axis times `speed`; nothing without a body.
void RunAlongUp(const engine::Transform& t, engine::Rigidbody2D* body, float speed);
// The up axis eased toward the stick by clamp(frame time x turnRate, 0, 1).
void EaseUpToStick(engine::Transform& t, SpinWarInput* input, float turnRate);
// At start: the head's own body and the pose (plane position and up axis) a respawn returns to.
void TakeStartPose(engine::Component& head, engine::Handle<engine::Rigidbody2D>& body,
                   glm::vec2& pos, glm::vec2& up);

} // namespace arcade
