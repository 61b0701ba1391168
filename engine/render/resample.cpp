#include "engine/render/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::gfx {
namespace {

inline std::uint32_t Pack(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Texels in RGBA bytes, or a white texture kept as its alpha alone (its colour
// channels read as 255, so every sum is the one the RGBA copy gives).
struct RgbaTexels {
    const std::uint8_t* px;
    int width;
    const std::uint8_t* At(int x, int y) const {
        return px + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    static int R(const std::uint8_t* q) { return q[0]; }
    static int G(const std::uint8_t* q) { return q[1]; }
    static int B(const std::uint8_t* q) { return q[2]; }
    static int A(const std::uint8_t* q) { return q[3]; }
#if defined(__SSE2__)
    // r, g, b and 1 as floats.
    static __m128 Channels(const std::uint8_t* q) {
        std::int32_t bytes;
        std::memcpy(&bytes, q, 4);
        const __m128i zero = _mm_setzero_si128();
        const __m128i lanes =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
        const __m128 rgb =
            _mm_and_ps(_mm_cvtepi32_ps(lanes), _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0)));
        return _mm_or_ps(rgb, _mm_setr_ps(0, 0, 0, 1));
    }
#endif
};
struct AlphaTexels {
    const std::uint8_t* px;
    int width;
    const std::uint8_t* At(int x, int y) const {
        return px + static_cast<std::size_t>(y) * width + x;
    }
    static int R(const std::uint8_t*) { return 255; }
    static int G(const std::uint8_t*) { return 255; }
    static int B(const std::uint8_t*) { return 255; }
    static int A(const std::uint8_t* q) { return q[0]; }
#if defined(__SSE2__)
    static __m128 Channels(const std::uint8_t*) {
        return _mm_setr_ps(255, 255, 255, 1);
    }
#endif
};

// The bilinear sample of four texels, weighed by alpha, under a coverage and a
// tint; 0 where too little of it shows.
template <class Texels>
inline std::uint32_t Bilinear(const std::uint8_t* const q[4], float ax, float ay, float coverage,
                              const float k[4]) {
    const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
#if defined(__SSE2__)
    // The four channel sums side by side (r, g, b and the alpha weight), with
    // the same products in the same order as the scalar sums: the same bits.
    __m128 sum = _mm_setzero_ps();
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        const float wa = w[i] * Texels::A(q[i]);
        sum = _mm_add_ps(sum, _mm_mul_ps(Texels::Channels(q[i]), _mm_set1_ps(wa)));
        a += wa;
    }
    if (a * coverage < 0.5f)
        return 0;
    const float ia = 1.0f / a;
    // r, g, b times 1 / a and the weight times the coverage, then the tint.
    __m128 v = _mm_mul_ps(_mm_mul_ps(sum, _mm_setr_ps(ia, ia, ia, coverage)), _mm_loadu_ps(k));
    v = _mm_add_ps(_mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f)),
                   _mm_set1_ps(0.5f));
    // Lanes b, g, r, a are the bytes of an ARGB pixel.
    const __m128i c = _mm_cvttps_epi32(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 1, 2)));
    const __m128i packed = _mm_packs_epi32(c, c);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
#else
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        const float wa = w[i] * Texels::A(q[i]);
        r += Texels::R(q[i]) * wa;
        g += Texels::G(q[i]) * wa;
        b += Texels::B(q[i]) * wa;
        a += wa;
    }
    if (a * coverage < 0.5f)
        return 0;
    const float ia = 1.0f / a;
    return Pack(r * ia * k[0], g * ia * k[1], b * ia * k[2], a * coverage * k[3]);
#endif
}

// One axis of an upright map: the source coordinate of output pixel i is the
// same running sum the general loop makes, so both give the same samples.
struct AxisSample {
    float cover, frac;
    int i0, i1;
};

AxisSample Sample(float s, float size, float g, int last) {
    AxisSample a;
    a.cover = std::clamp(0.5f + std::min(s, size - s) / g, 0.0f, 1.0f);
    const float c = std::clamp(s - 0.5f, 0.0f, size - 1);
    a.i0 = static_cast<int>(c);
    a.i1 = std::min(a.i0 + 1, last);
    a.frac = c - static_cast<float>(a.i0);
    return a;
}

// Neither turned nor sheared: each column's and each row's sample positions
// and weights are worked out once instead of per pixel.
template <class Texels>
void ResampleUpright(const Texels& src, int sw, int sh, const glm::mat2& inv, glm::vec2 t,
                     glm::ivec2 origin, int width, int height, float gx, float gy, const float k[4],
                     std::uint32_t* out, int pitch) {
    const float fw = static_cast<float>(sw), fh = static_cast<float>(sh);
    std::vector<AxisSample> cols(static_cast<std::size_t>(width));
    {
        const glm::vec2 p(origin.x + 0.5f, origin.y + 0.5f);
        float sx = (inv * (p - t)).x;
        for (int x = 0; x < width; ++x, sx += inv[0][0])
            cols[static_cast<std::size_t>(x)] = Sample(sx, fw, gx, sw - 1);
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
        const glm::vec2 p(origin.x + 0.5f, origin.y + y + 0.5f);
        const AxisSample ry = Sample((inv * (p - t)).y, fh, gy, sh - 1);
        if (ry.cover <= 0) {
            std::fill_n(row, width, 0u);
            continue;
        }
        const std::uint8_t* r0 = src.At(0, ry.i0);
        const std::uint8_t* r1 = src.At(0, ry.i1);
        const float ay = ry.frac;
        for (int x = 0; x < width; ++x) {
            const AxisSample& cx = cols[static_cast<std::size_t>(x)];
            const float coverage = cx.cover * ry.cover;
            if (coverage <= 0) {
                row[x] = 0;
                continue;
            }
            const std::uint8_t* q[4] = {
                r0 + (src.At(cx.i0, 0) - src.px), r0 + (src.At(cx.i1, 0) - src.px),
                r1 + (src.At(cx.i0, 0) - src.px), r1 + (src.At(cx.i1, 0) - src.px)};
            row[x] = Bilinear<Texels>(q, cx.frac, ay, coverage, k);
        }
    }
}

} // namespace

namespace {

template <class Texels>
void Resample(const Texels& src, int sw, int sh, const glm::mat2& m, glm::vec2 t, glm::ivec2 origin,
              int width, int height, glm::vec4 tint, std::uint32_t* out, int pitch) {
    if (width <= 0 || height <= 0 || !out)
        return;
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (sw <= 0 || sh <= 0 || std::abs(det) < 1e-12f || !std::isfinite(det)) {
        for (int y = 0; y < height; ++y)
            std::fill_n(out + static_cast<std::ptrdiff_t>(y) * pitch, width, 0u);
        return;
    }
    const glm::mat2 inv = glm::inverse(m);
    const glm::vec2 stepX = inv[0]; // source step per output pixel to the right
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
                const std::uint8_t* p = src.At(sx, sy);
                row[x] = Texels::A(p) ? Pack(Texels::R(p) * kr, Texels::G(p) * kg,
                                             Texels::B(p) * kb, Texels::A(p) * ka)
                                      : 0u;
            }
        }
        return;
    }

    // Output pixels per texel across each source axis, for the edge ramp.
    const float gx = std::max(1e-12f, std::hypot(inv[0][0], inv[1][0]));
    const float gy = std::max(1e-12f, std::hypot(inv[0][1], inv[1][1]));
    const float fw = static_cast<float>(sw), fh = static_cast<float>(sh);
    const float k4[4] = {k.r, k.g, k.b, k.a};
    if (inv[1][0] == 0.0f && inv[0][1] == 0.0f) {
        ResampleUpright(src, sw, sh, inv, t, origin, width, height, gx, gy, k4, out, pitch);
        return;
    }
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
            const std::uint8_t* q[4] = {src.At(x0, y0), src.At(x1, y0), src.At(x0, y1),
                                        src.At(x1, y1)};
            row[x] = Bilinear<Texels>(q, sx - x0, sy - y0, coverage, k4);
        }
    }
}

} // namespace

void ResampleAffine(const Image& src, const glm::mat2& m, glm::vec2 t, glm::ivec2 origin, int width,
                    int height, glm::vec4 tint, std::uint32_t* out, int pitch) {
    Resample(RgbaTexels{src.rgba.data(), src.width}, src.Empty() ? 0 : src.width,
             src.Empty() ? 0 : src.height, m, t, origin, width, height, tint, out, pitch);
}

void ResampleAffineAlpha(const std::uint8_t* alpha, int w, int h, const glm::mat2& m, glm::vec2 t,
                         glm::ivec2 origin, int width, int height, glm::vec4 tint,
                         std::uint32_t* out, int pitch) {
    Resample(AlphaTexels{alpha, w}, alpha ? w : 0, alpha ? h : 0, m, t, origin, width, height, tint,
             out, pitch);
}

} // namespace engine::gfx
