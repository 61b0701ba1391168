/*
 * Inclusive point tests on a box held as centre and half size, its construction from two corners,
 * and the default sort point.
 */
#include "engine/render/scene_renderer.h"

#include "engine/core/transform.h"

namespace engine {

bool RenderBounds::Contains(glm::vec3 p) const {
    return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
}

bool RenderBounds::Contains2D(glm::vec2 p) const {
    return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y;
}

RenderBounds RenderBounds::FromMinMax(glm::vec3 lo, glm::vec3 hi) {
    // The abs keeps extents non-negative when corners come swapped.
    return {(lo + hi) * 0.5f, glm::abs(hi - lo) * 0.5f};
}

glm::vec3 Renderer2D::sortPoint() const {
    return transform().position();
}

} // namespace engine
