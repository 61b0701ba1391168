/*
 * Converts between directions and turns about z, with 0 degrees pointing up and positive angles
 * turning left, so (1, 0) is -90.
 */
#include "games/arcade/shared/up_axis.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace arcade {

bool SetUpAxis(engine::Transform& t, glm::vec2 direction) {
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y))
        return false;
    if (glm::length(direction) <= 1e-5f)
        return false;
    const float degrees = glm::degrees(std::atan2(-direction.x, direction.y));
    t.setRotation(engine::Transform::FromEuler({0.0f, 0.0f, degrees}));
    return true;
}

float UpAxisDegrees(glm::vec2 d) {
    return glm::degrees(std::atan2(-d.x, d.y));
}

float TurnDegrees(float current, float target, float maxStep) {
    // From 350 to 10 the remainder is -340, which becomes 20; a maxStep of 5 then gives 355.
    // maxStep must not be negative, or the clamp's bounds cross.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return current + std::clamp(delta, -maxStep, maxStep);
}

void EaseUpAxis(engine::Transform& t, glm::vec2 target, float t01) {
    const glm::vec3 up3 = t.up();
    const glm::vec2 up{up3.x, up3.y};
    // A zero target merely shortens the vector, which keeps its direction; at t = 1 nothing is
    // left and SetUpAxis refuses it.
    SetUpAxis(t, up + (target - up) * std::clamp(t01, 0.0f, 1.0f));
}

} // namespace arcade
