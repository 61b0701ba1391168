/*
 * Steering casts mirrored pairs of rays from the fan's origin and turns towards a side whose ray
 * hits nothing. The caller's span sets the number of rays and receives their hits.
 */
#include "games/arcade/shared/ray_fan.h"

#include <glm/geometric.hpp>

namespace arcade {
namespace {

constexpr float kSteerSide = 0.55f;

glm::vec2 Normalised(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec2(0.0f);
}

} // namespace

glm::vec2 SteerByRayFan(const RayFan& fan, std::span<engine::RaycastHit2D> hits,
                        glm::vec2 current) {
    glm::vec2 direction = current;
    // An odd last entry stays unused, and fewer than two return `current`.
    const std::size_t pairs = hits.size() / 2;
    for (std::size_t j = 0; j < pairs; ++j) {
        const float b = RayFanLean(static_cast<int>(j));
        const float c = 1.0f - b;
        const glm::vec2 right = Normalised(b * fan.up + c * fan.right);
        const glm::vec2 left = Normalised(b * fan.up - c * fan.right);
        hits[2 * j] = engine::Physics2D::Raycast(fan.origin, right, fan.length, fan.layerMask);
        hits[2 * j + 1] = engine::Physics2D::Raycast(fan.origin, left, fan.length, fan.layerMask);
        // Later free rays overwrite earlier ones, and left beats right within a pair; if all are
        // blocked, `current` stands. The sideways part is fixed: at b = 0.5 the ray leans 45
        // degrees, the heading about 48.
        if (!hits[2 * j])
            direction = Normalised(b * fan.up + kSteerSide * fan.right);
        if (!hits[2 * j + 1])
            direction = Normalised(b * fan.up - kSteerSide * fan.right);
    }
    return direction;
}

} // namespace arcade
