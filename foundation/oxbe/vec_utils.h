#pragma once
// Per-component vector helpers; the bool flags choose the components changed.
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace Oxbe {

class Vec2 {
public:
    // A NaN argument keeps that component.
    static glm::vec2 set(glm::vec2 vector, float x, float y);
    static glm::vec2 abs(glm::vec2 value, bool x, bool y);
    // Flagged components become minus their absolute values.
    static glm::vec2 neg(glm::vec2 value, bool x, bool y);
    // t clamped to [0, 1].
    static glm::vec2 lerp(glm::vec2 value, glm::vec2 target, float t);
    // Half to even.
    static glm::vec2 round(glm::vec2 value, bool x, bool y);
    static glm::vec2 floor(glm::vec2 value, bool x, bool y);
};

class Vec3 {
public:
    static glm::vec3 set(glm::vec3 vector, float x, float y, float z);
    static glm::vec3 abs(glm::vec3 value, bool x, bool y, bool z);
    static glm::vec3 lerp(glm::vec3 value, glm::vec3 target, float t);
    static glm::vec3 round(glm::vec3 value, bool x, bool y, bool z);
    static glm::vec3 floor(glm::vec3 value, bool x, bool y, bool z);
    static bool isNegative(glm::vec3 v);
    static glm::vec3 clamp(glm::vec3 vector, glm::vec3 min, glm::vec3 max);
};

} // namespace Oxbe
