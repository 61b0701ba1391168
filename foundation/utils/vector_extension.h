#pragma once
// Small vector helpers.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Vantle::Extension {

class VectorExtension {
public:
    static glm::vec2 Add(glm::vec2 origin, glm::vec2 vector2Add) { return origin + vector2Add; }
    static glm::vec2 Subtract(glm::vec2 origin, glm::vec2 vector2Subtract) {
        return origin - vector2Subtract;
    }
    static glm::vec3 Add(glm::vec3 origin, glm::vec3 vector3Add) { return origin + vector3Add; }
    static glm::vec3 Add(glm::vec3 origin, float x, float y, float z) {
        return origin + glm::vec3(x, y, z);
    }
    static glm::vec3 Subtract(glm::vec3 origin, glm::vec3 vector3Subtract) {
        return origin - vector3Subtract;
    }
    // First pulls y and z toward 0 by the fraction clamp(12 * maxDistanceDelta, 0, 1),
    // then moves at most maxDistanceDelta toward the target.
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
    // Every component exactly equal.
    static bool EqualsExtension(glm::vec3 origin, glm::vec3 other) { return origin == other; }
    // False when no axis is checked; otherwise every checked component exactly equal.
    static bool EqualsExtension(glm::vec3 origin, glm::vec3 other, bool checkX, bool checkY,
                                bool checkZ);
};

} // namespace Vantle::Extension
