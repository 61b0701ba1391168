/*
 * Applies small operations to two- and three-component float vectors, taking them by value and
 * returning the changed copy. The flagged operations share one loop that runs a scalar function on
 * the chosen components and leaves the others untouched.
 */
#include "foundation/oxbe/vec_utils.h"

#include "foundation/oxbe/detail/rounding.h"

#include <cmath>

namespace Oxbe {
namespace {

float Keep(float old, float given) {
    // NaN serves as the "not given" marker, so these setters cannot store a NaN.
    return std::isnan(given) ? old : given;
}
float Clamp01(float t) {
    // A NaN fails both comparisons and is returned unchanged.
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
float Even(float v) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<float>(detail::RoundHalfEven(v));
}

template <int N, class F>
glm::vec<N, float> Each(glm::vec<N, float> v, const bool (&flags)[N], F f) {
    for (int i = 0; i < N; ++i)
        if (flags[i])
            v[i] = f(v[i]);
    return v;
}

} // namespace

glm::vec2 Vec2::set(glm::vec2 v, float x, float y) {
    return {Keep(v.x, x), Keep(v.y, y)};
}
glm::vec2 Vec2::abs(glm::vec2 v, bool x, bool y) {
    return Each<2>(v, {x, y}, [](float c) { return std::fabs(c); });
}
glm::vec2 Vec2::neg(glm::vec2 v, bool x, bool y) {
    // Not a sign flip: both 3 and -3 become -3.
    return Each<2>(v, {x, y}, [](float c) { return -std::fabs(c); });
}
glm::vec2 Vec2::lerp(glm::vec2 v, glm::vec2 target, float t) {
    return v + (target - v) * Clamp01(t);
}
glm::vec2 Vec2::round(glm::vec2 v, bool x, bool y) {
    return Each<2>(v, {x, y}, Even);
}
glm::vec2 Vec2::floor(glm::vec2 v, bool x, bool y) {
    return Each<2>(v, {x, y}, [](float c) { return std::floor(c); });
}

glm::vec3 Vec3::set(glm::vec3 v, float x, float y, float z) {
    return {Keep(v.x, x), Keep(v.y, y), Keep(v.z, z)};
}
glm::vec3 Vec3::abs(glm::vec3 v, bool x, bool y, bool z) {
    return Each<3>(v, {x, y, z}, [](float c) { return std::fabs(c); });
}
glm::vec3 Vec3::lerp(glm::vec3 v, glm::vec3 target, float t) {
    return v + (target - v) * Clamp01(t);
}
glm::vec3 Vec3::round(glm::vec3 v, bool x, bool y, bool z) {
    return Each<3>(v, {x, y, z}, Even);
}
glm::vec3 Vec3::floor(glm::vec3 v, bool x, bool y, bool z) {
    return Each<3>(v, {x, y, z}, [](float c) { return std::floor(c); });
}
bool Vec3::isNegative(glm::vec3 v) {
    // One component below zero is enough; -0.0 does not count.
    return v.x < 0 || v.y < 0 || v.z < 0;
}
glm::vec3 Vec3::clamp(glm::vec3 v, glm::vec3 min, glm::vec3 max) {
    for (int i = 0; i < 3; ++i) {
        // The lower bound is tested first, so with min above max a value below min becomes min. A
        // NaN component stays.
        if (v[i] < min[i])
            v[i] = min[i];
        else if (v[i] > max[i])
            v[i] = max[i];
    }
    return v;
}

} // namespace Oxbe
