#pragma once
// Steering of the movement bots by a fan of ray pairs. Pair j leans from straight
// ahead by b = (10 - j - 0.5) / 10 (0.95, 0.85, ...): its rays run along
// normalise(b up +- (1 - b) right). A ray that hits nothing steers towards
// normalise(b up +- 0.55 right); later pairs win, and in a pair the left ray wins,
// so the widest free ray decides. When every ray hits, the direction is kept.
#include "engine/physics2d/physics2d.h"

#include <glm/vec2.hpp>
#include <span>

namespace arcade {

struct RayFan {
    glm::vec2 origin{0.0f};
    glm::vec2 up{0.0f, 1.0f};
    glm::vec2 right{1.0f, 0.0f};
    float length = 1.0f;
    int layerMask = engine::Layers::DefaultRaycastLayers;
};

// Casts hits.size() / 2 pairs in the current world's 2D physics (right ray into
// hits[2j], left into hits[2j + 1]) and returns the new steering direction, or
// `current` when every ray hit.
glm::vec2 SteerByRayFan(const RayFan& fan, std::span<engine::RaycastHit2D> hits, glm::vec2 current);

// The lean of pair j (0.95 for the first).
constexpr float RayFanLean(int pair) {
    return (10.0f - static_cast<float>(pair) - 0.5f) / 10.0f;
}

} // namespace arcade
