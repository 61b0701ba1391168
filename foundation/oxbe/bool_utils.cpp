/*
 * Compares colours channel by channel at a chosen coarseness and tests points against a circle in
 * the xy plane.
 */
#include "foundation/oxbe/bool_utils.h"

#include "foundation/oxbe/detail/rounding.h"

#include <cmath>

namespace Oxbe {

bool Bool::ColorCompare(const glm::vec4& a, const glm::vec4& b, int acurate) {
    for (int i = 0; i < 4; ++i) {
        float x = a[i] * static_cast<float>(acurate);
        float y = b[i] * static_cast<float>(acurate);
        if (detail::ToInt(x) != detail::ToInt(y))
            return false;
    }
    return true;
}

// The edge is outside: radius 5 and offset (3, 4) compare 25 < 25.
bool Bool::insideCircle(float radius, const glm::vec3& from, const glm::vec3& to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    return d * d < radius * radius;
}

} // namespace Oxbe
