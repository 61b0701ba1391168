/*
 * Converts a light's transform and settings into a gfx::Lighting value.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

gfx::Lighting Light::ToLighting() const {
    gfx::Lighting l;
    const glm::vec3 f = transform().forward();
    // A near-zero forward cannot be normalised, so the direction Lighting starts with stays.
    if (glm::dot(f, f) > 1e-12f)
        l.direction = glm::normalize(f);
    l.colour = glm::vec3(color);
    l.intensity = std::isfinite(intensity) ? std::max(0.0f, intensity) : 1.0f;
    l.ambient = ambient;
    return l;
}

} // namespace engine
