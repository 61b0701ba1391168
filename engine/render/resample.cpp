#include "engine/render/resample.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {
namespace {

inline std::uint32_t Pack(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

} // namespace

void ResampleAffine(const Image& src, const glm::mat2& m, glm::vec2 t, glm::ivec2 origin, int width,
                    int height, glm::vec4 tint, std::uint32_t* out, int pitch) {
    if (width <= 0 || height <= 0 || !out)
        return;
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (src.Empty() || std::abs(det) < 1e-12f || !std::isfinite(det)) {
        for (int y = 0; y < height; ++y)
            std::fill_n(out + static_cast<std::ptrdiff_t>(y) * pitch, width, 0u);
        return;
    }
    const glm::mat2 inv = glm::inverse(m);
    const glm::vec2 stepX = inv[0]; // source step per output pixel to the right
    const int sw = src.width, sh = src.height;
    const std::uint8_t* px = src.rgba.data();
    const glm::vec4 k = glm::clamp(tint, 0.0f, 1.0f);

    // Whole-pixel translation of an unscaled, unrotated source: a tinted copy.
    const bool identity = std::abs(m[0][0] - 1) < 1e-5f && std::abs(m[1][1] - 1) < 1e-5f &&
                          std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f &&
                          std::abs(t.x - std::round(t.x)) < 1e-3f &&
                          std::abs(t.y - std::round(t.y)) < 1e-3f;
    if (identity) {
        const int dx = static_cast<int>(std::round(t.x)), dy = static_cast<int>(std::round(t.y));
        const float kr = k.r, kg = k.g, kb = k.b, ka = k.a;
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
            const int sy = origin.y + y - dy;
            for (int x = 0; x < width; ++x) {
                const int sx = origin.x + x - dx;
                if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) {
                    row[x] = 0;
                    continue;
                }
                const std::uint8_t* p = px + (static_cast<std::size_t>(sy) * sw + sx) * 4;
                row[x] = p[3] ? Pack(p[0] * kr, p[1] * kg, p[2] * kb, p[3] * ka) : 0u;
            }
        }
        return;
    }

    // Output pixels per texel across each source axis, for the edge ramp.
    const float gx = std::max(1e-12f, std::hypot(inv[0][0], inv[1][0]));
    const float gy = std::max(1e-12f, std::hypot(inv[0][1], inv[1][1]));
    const float fw = static_cast<float>(sw), fh = static_cast<float>(sh);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
        glm::vec2 p(origin.x + 0.5f, origin.y + y + 0.5f);
        glm::vec2 s = inv * (p - t);
        for (int x = 0; x < width; ++x, s += stepX) {
            const float cx = std::clamp(0.5f + std::min(s.x, fw - s.x) / gx, 0.0f, 1.0f);
            const float cy = std::clamp(0.5f + std::min(s.y, fh - s.y) / gy, 0.0f, 1.0f);
            const float coverage = cx * cy;
            if (coverage <= 0) {
                row[x] = 0;
                continue;
            }
            const float sx = std::clamp(s.x - 0.5f, 0.0f, fw - 1),
                        sy = std::clamp(s.y - 0.5f, 0.0f, fh - 1);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
            const float ax = sx - x0, ay = sy - y0;
            const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
            const std::uint8_t* q[4] = {px + (static_cast<std::size_t>(y0) * sw + x0) * 4,
                                        px + (static_cast<std::size_t>(y0) * sw + x1) * 4,
                                        px + (static_cast<std::size_t>(y1) * sw + x0) * 4,
                                        px + (static_cast<std::size_t>(y1) * sw + x1) * 4};
            float r = 0, g = 0, b = 0, a = 0;
            for (int i = 0; i < 4; ++i) {
                const float wa = w[i] * q[i][3];
                r += q[i][0] * wa;
                g += q[i][1] * wa;
                b += q[i][2] * wa;
                a += wa;
            }
            if (a * coverage < 0.5f) {
                row[x] = 0;
                continue;
            }
            const float ia = 1.0f / a;
            row[x] = Pack(r * ia * k.r, g * ia * k.g, b * ia * k.b, a * coverage * k.a);
        }
    }
}

} // namespace engine::gfx
