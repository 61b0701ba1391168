/*
 * Implements the stepping move and the per-axis comparison; both work on copies and keep no state.
 */
#include "foundation/utils/vector_extension.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Vantle::Extension {

glm::vec3 VectorExtension::MoveTowards(glm::vec3 current, glm::vec3 target,
                                       float maxDistanceDelta) {
    // A maxDistanceDelta of 0.05 gives f = 0.6, so a y of 1 drops to 0.4 before the step.
    const float f = std::clamp(12.0f * maxDistanceDelta, 0.0f, 1.0f);
    if (current.y != 0.0f)
        current.y += (0.0f - current.y) * f;
    if (current.z != 0.0f)
        current.z += (0.0f - current.z) * f;
    const float d = glm::distance(current, target);
    // Distance is measured after the pull; returning at 0 also avoids dividing by zero below.
    if (d == 0.0f || (maxDistanceDelta >= 0.0f && d <= maxDistanceDelta))
        return target;
    return current + (target - current) / d * maxDistanceDelta;
}

bool VectorExtension::EqualsExtension(glm::vec3 origin, glm::vec3 other, bool checkX, bool checkY,
                                      bool checkZ) {
    if (!checkX && !checkY && !checkZ)
        return false;
    return (!checkX || origin.x == other.x) && (!checkY || origin.y == other.y) &&
           (!checkZ || origin.z == other.z);
}

} // namespace Vantle::Extension
