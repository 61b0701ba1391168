/*
 * Turns a hit into one brush stamp on the linked surface.
 */
#include "games/arcade/paint-the-floor/paint_decal.h"

#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

float PaintDecal::radius() const {
    // A scale of (2.4, 1) gives a radius of 1.2.
    const float r = 0.5f * std::max(std::abs(scale.x), std::abs(scale.y));
    return std::isfinite(r) ? r : 0.0f;
}

int PaintDecal::HandleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/,
                               glm::vec3 position, glm::quat rotation) {
    engine::PaintableSurface* s = surface.get();
    // Pressure only decides whether to paint; written this way round, the test also refuses NaN.
    if (preview || !s || !(pressure > 0))
        return 0;
    const float degrees = engine::Transform::ToEuler(rotation).z;
    return s->Paint(position, radius(), color, texture, degrees);
}
