/*
 * Builds and applies 2D transforms as 3x3 matrices, and provides the rectangle and finiteness
 * checks that go with them; every function is stateless.
 */
#pragma once
// 2D affine helpers on glm::mat3 (column vectors, translation in column 2).
#include "engine/render/types.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine::ui::detail {

inline glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}
inline glm::mat3 Scale(glm::vec2 s) {
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}
inline glm::mat3 Rotate(float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = {c, s, 0};
    m[1] = {-s, c, 0};
    return m;
}
inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}
// Lengths of the mapped unit axes.
inline glm::vec2 AxisScale(const glm::mat3& m) {
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}
// Tests the determinant of the upper 2x2 part, which is the area scale: a scale of zero on either
// axis fails whatever the other is.
inline bool Invertible(const glm::mat3& m) {
    return std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]) > 1e-12f;
}
// Reads pts[0] before the loop, so n must be at least 1.
inline gfx::Rect Bounds(const glm::vec2* pts, int n) {
    glm::vec2 lo = pts[0], hi = pts[0];
    for (int i = 1; i < n; ++i) {
        lo = glm::min(lo, pts[i]);
        hi = glm::max(hi, pts[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
inline gfx::Rect Intersect(const gfx::Rect& a, const gfx::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that don't overlap give zero size, not a negative one: x spans 0..10 and 20..30 give x
    // 20 and width max(0, 10 - 20) = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
inline bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace engine::ui::detail
