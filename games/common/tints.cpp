/*
 * Plain colour arithmetic on rgba values, with no shared state.
 */
#include "games/common/tints.h"

namespace games {

glm::vec4 Shade(glm::vec4 c, float f) {
    return {glm::vec3(c) * f, c.a};
}

glm::vec4 ShadeClamped(glm::vec4 c, float f) {
    return {glm::min(glm::vec3(c) * f, glm::vec3(1.0f)), c.a};
}

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    // Not interchangeable with glm::mix, which works out a * (1 - t) + b * t and may round
    // differently.
    return a + (b - a) * t;
}

glm::vec4 Lighten(glm::vec4 c, float t) {
    return {glm::mix(glm::vec3(c), glm::vec3(1.0f), t), c.a};
}

glm::vec4 Alpha(glm::vec4 c, float a) {
    return {glm::vec3(c), a};
}

} // namespace games
