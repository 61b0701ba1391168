#pragma once
// Turning a 2D object so its up axis points along a direction in the x-y plane.
// A direction too short to have one (a centred stick) leaves the object as it is,
// and the turn stays about z, so an object pointed straight down is never flipped.
#include "engine/core/transform.h"

#include <glm/vec2.hpp>

namespace arcade {

// True when it turned.
bool SetUpAxis(engine::Transform& t, glm::vec2 direction);
// The degrees about z whose up axis points along `d`.
float UpAxisDegrees(glm::vec2 d);
// From `current` towards `target` degrees by at most `maxStep`, the short way round.
float TurnDegrees(float current, float target, float maxStep);
// The up axis eased towards `target`: up + (target - up) x clamp(t, 0, 1).
void EaseUpAxis(engine::Transform& t, glm::vec2 target, float t01);

} // namespace arcade
