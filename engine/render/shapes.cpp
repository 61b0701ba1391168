/*
 * Shapes are drawn from signed distances, negative inside and positive outside. RasterizeShape
 * first brings a copy of the description into range, then builds polygon corners if the kind needs
 * them, and finally visits each pixel to turn its distance into coverage and its position into a
 * fill colour. The order matters, since the later clamps and divisions rely on the size being at
 * least one pixel. Key is separate and formats the description as given, before any clamping.
 */
#include "engine/render/shapes.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine::gfx {
namespace {

constexpr float kPi = 3.14159265358979f;

// The first term measures outside the box, the second inside. With half (10, 5), point (13, 9)
// gives length(3, 4) = 5, and the centre gives -5.
float BoxDistance(glm::vec2 p, glm::vec2 half) {
    glm::vec2 q = glm::abs(p) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
}

float EllipseDistance(glm::vec2 p, glm::vec2 r) {
    if (std::abs(r.x - r.y) < 1e-3f)
        return glm::length(p) - r.x;
    // Gradient-normalised implicit distance: exact on the outline, close near it,
    // which is all the coverage ramp needs.
    float k0 = glm::length(p / r);
    float k1 = glm::length(p / (r * r));
    // At the centre both k0 and k1 are 0 and the quotient would be NaN, so the depth to the
    // nearest side is returned instead.
    if (k1 < 1e-6f)
        return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Needs at least one point, because j starts at size - 1; RasterizeShape ensures three or more.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        glm::vec2 a = v[j], b = v[i];
        glm::vec2 e = b - a, w = p - a;
        float len2 = glm::dot(e, e);
        // Repeated points make a zero-length edge; t = 0 then measures to the point itself instead
        // of dividing by zero.
        float t = len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        glm::vec2 d = w - e * t;
        best = std::min(best, glm::dot(d, d));
        // Each crossing to the right of p flips the parity. A horizontal edge fails the first
        // test, so e.y is not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y)
            inside = !inside;
    }
    float dist = std::sqrt(best);
    return inside ? -dist : dist;
}

// Weighting by alpha keeps a transparent end from tinting the mix: opaque white to fully
// transparent black at 0.5 gives white at alpha 0.5, not grey.
glm::vec4 MixPremultiplied(glm::vec4 a, glm::vec4 b, float t) {
    glm::vec4 pa(glm::vec3(a) * a.a, a.a), pb(glm::vec3(b) * b.a, b.a);
    glm::vec4 m = pa + (pb - pa) * t;
    if (m.a <= 1e-6f)
        return glm::vec4(glm::vec3(t < 0.5f ? a : b), 0.0f);
    return glm::vec4(glm::vec3(m) / m.a, m.a);
}

} // namespace

std::string ShapeDesc::Key() const {
    std::string key;
    char buf[160];
    std::snprintf(buf, sizeof buf, "k%d w%d h%d r%.3f t%.3f s%d o%.3f f%.3f fill%d",
                  static_cast<int>(kind), width, height, cornerRadius, thickness, sides, rotation,
                  feather, static_cast<int>(fill));
    key += buf;
    std::snprintf(buf, sizeof buf, " a%.4f,%.4f,%.4f,%.4f b%.4f,%.4f,%.4f,%.4f g%.3f", colourA.r,
                  colourA.g, colourA.b, colourA.a, colourB.r, colourB.g, colourB.b, colourB.a,
                  gradientAngle);
    key += buf;
    // Points count only for this kind, so leftover points on another kind do not change its key.
    if (kind == ShapeKind::Polygon) {
        for (glm::vec2 p : points) {
            std::snprintf(buf, sizeof buf, " %.5f,%.5f", p.x, p.y);
            key += buf;
        }
    }
    return key;
}

ShapeRaster RasterizeShape(const ShapeDesc& in) {
    ShapeDesc d = in;
    if (d.width < 1 || d.height < 1 || d.width > kMaxShapeSize || d.height > kMaxShapeSize) {
        Log::Warning("Shape size " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                     " out of range, clamped");
        d.width = std::clamp(d.width, 1, kMaxShapeSize);
        d.height = std::clamp(d.height, 1, kMaxShapeSize);
    }
    if (!(d.feather >= 1.0f))
        d.feather = 1.0f; // also catches NaN
    d.feather = std::min(d.feather, 256.0f);
    if (d.kind == ShapeKind::Polygon && d.points.size() < 3) {
        Log::Warning("Polygon shape needs at least 3 points, drawing a rectangle");
        d.kind = ShapeKind::Rect;
    }
    if (d.kind == ShapeKind::RegularPolygon && (d.sides < 3 || d.sides > 256)) {
        Log::Warning("Regular polygon with " + std::to_string(d.sides) + " sides, clamped");
        d.sides = std::clamp(d.sides, 3, 256);
    }

    const glm::vec2 half(d.width * 0.5f, d.height * 0.5f);
    const float radius = std::clamp(std::isfinite(d.cornerRadius) ? d.cornerRadius : 0.0f, 0.0f,
                                    std::min(half.x, half.y));
    // The size clamp above keeps both halves at 0.5 or more, so the lower bound here cannot exceed
    // the upper one.
    const float thickness =
        std::clamp(std::isfinite(d.thickness) ? d.thickness : 1.0f, 0.5f, std::min(half.x, half.y));

    // Polygon corners relative to the centre, y up.
    std::vector<glm::vec2> poly;
    if (d.kind == ShapeKind::RegularPolygon) {
        for (int i = 0; i < d.sides; ++i) {
            // Starting at 90 degrees puts corner 0 at the top when rotation is 0.
            float a = (90.0f + d.rotation) * kPi / 180.0f + 2.0f * kPi * i / d.sides;
            poly.push_back(half * glm::vec2(std::cos(a), std::sin(a)));
        }
    } else if (d.kind == ShapeKind::Polygon) {
        for (glm::vec2 p : d.points)
            poly.push_back((p - 0.5f) * 2.0f * half);
    }

    auto distance = [&](glm::vec2 p) -> float {
        switch (d.kind) {
        case ShapeKind::Rect:
            return BoxDistance(p, half);
        case ShapeKind::RoundedRect:
            // Shrinking the box by the radius and then growing the outline by the same amount
            // rounds the corners without changing the outer size.
            return BoxDistance(p, half - radius) - radius;
        case ShapeKind::Circle:
            return EllipseDistance(p, half);
        case ShapeKind::Ring: {
            float c = EllipseDistance(p, half);
            // The larger of "outside the ellipse" and "inside the hole" wins. With thickness 8, c
            // = -4 stays -4, mid-band, while c = -10 becomes 2, in the hole.
            return std::max(c, -(c + thickness));
        }
        case ShapeKind::RegularPolygon:
        case ShapeKind::Polygon:
            return PolygonDistance(p, poly);
        }
        return 1.0f;
    };

    const glm::vec2 dir(std::cos(d.gradientAngle * kPi / 180.0f),
                        std::sin(d.gradientAngle * kPi / 180.0f));
    // Half the box's length along the gradient direction, so the blend runs from 0 to 1 exactly
    // between the outermost corners.
    const float extent = std::max(1e-3f, std::abs(half.x * dir.x) + std::abs(half.y * dir.y));
    auto colourAt = [&](glm::vec2 p) -> glm::vec4 {
        switch (d.fill) {
        case ShapeFill::Solid:
            return d.colourA;
        case ShapeFill::LinearGradient:
            return MixPremultiplied(
                d.colourA, d.colourB,
                std::clamp(0.5f + glm::dot(p, dir) / (2.0f * extent), 0.0f, 1.0f));
        case ShapeFill::RadialGradient:
            return MixPremultiplied(d.colourA, d.colourB,
                                    std::clamp(glm::length(p / half), 0.0f, 1.0f));
        }
        return d.colourA;
    };

    ShapeRaster out;
    // The ramp reaches half the feather beyond the outline, and one more pixel stays clear. A
    // feather of 1 gives a margin of 2, so a 64-pixel shape fills a 68-pixel image.
    out.margin = static_cast<int>(std::ceil(d.feather * 0.5f)) + 1;
    const int w = d.width + 2 * out.margin, h = d.height + 2 * out.margin;
    out.image = Image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centre relative to the shape's centre, y up.
            glm::vec2 p(x + 0.5f - out.margin - half.x, (h - y - 0.5f) - out.margin - half.y);
            // Coverage is 0.5 on the outline. With feather 4 it reaches 0 at 2 pixels outside and
            // 1 at 2 pixels inside.
            float coverage = std::clamp(0.5f - distance(p) / d.feather, 0.0f, 1.0f);
            glm::vec4 c = colourAt(p);
            // Transparent pixels keep the fill colour so filtered edges never darken.
            out.image.Set(x, y, glm::vec4(glm::vec3(c), c.a * coverage));
        }
    }
    return out;
}

} // namespace engine::gfx
