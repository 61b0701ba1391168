/*
 * Builds 2D triangle lists: Triangulate clips ears off an outline, and AppendPolyline and
 * AppendPolygon add vertices and indices to a Mesh2D. All three rely on DistinctRing, which drops
 * repeated and non-finite points and returns indices into the caller's points, so results refer to
 * the input order. Soft edges come from a strip, fringe wide, whose outer vertices have alpha 0.
 * New indices are offset by the vertex count on entry, so several shapes can share one mesh.
 */
#include "engine/render/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise triangle; points on the edges count as inside so a
    // touching reflex vertex blocks the ear.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Indices of the points without consecutive repeats (the closing repeat too).
std::vector<std::uint32_t> DistinctRing(std::span<const glm::vec2> pts, float eps) {
    std::vector<std::uint32_t> ring;
    for (std::uint32_t i = 0; i < pts.size(); ++i) {
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y))
            continue;
        if (!ring.empty() && glm::distance(pts[ring.back()], pts[i]) <= eps)
            continue;
        ring.push_back(i);
    }
    // Several closing points can lie close to the first, hence a loop.
    while (ring.size() > 1 && glm::distance(pts[ring.front()], pts[ring.back()]) <= eps)
        ring.pop_back();
    return ring;
}

} // namespace

// Twice the area, positive for counter-clockwise outlines: the unit square gives 2. With no
// points, j wraps round but the loop never runs.
float SignedArea2(std::span<const glm::vec2> p) {
    float a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += Cross(p[j], p[i]);
    return p.empty() ? 0.0f : a;
}

std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon) {
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> ring = DistinctRing(polygon, 1e-6f);
    if (ring.size() < 3)
        return out;
    std::vector<glm::vec2> pts;
    for (auto i : ring)
        pts.push_back(polygon[i]);
    float area = SignedArea2(pts);
    if (std::abs(area) < 1e-9f)
        return out;
    // Counter-clockwise order makes a convex corner's turn positive, which the ear test below
    // relies on; the output triangles share that winding.
    if (area < 0)
        std::reverse(ring.begin(), ring.end());

    auto P = [&](std::uint32_t k) { return polygon[ring[k]]; };
    // A limit on passes: 24 for a ring of four.
    std::size_t guard = ring.size() * ring.size() + 8;
    std::size_t i = 0;
    std::size_t sinceEar = 0;
    // For a counter-clockwise square 0, 1, 2, 3 the corner at 0 is an ear: it gives 3, 0, 1, and
    // the three points left give 1, 2, 3 after the loop.
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size();
        std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        glm::vec2 a = P(prev), b = P(i), c = P(next);
        float turn = Cross(b - a, c - b);
        bool ear = false;
        // The tolerance grows with the squared distance from a to c, since the cross product
        // scales with squared length as well.
        if (std::abs(turn) <= 1e-9f * std::max(1.0f, glm::dot(c - a, c - a))) {
            // Collinear corner: drop it without a triangle.
            ring.erase(ring.begin() + i);
            sinceEar = 0;
            // Erasing the last entry would leave i past the end.
            i %= ring.size();
            continue;
        }
        if (turn > 0) {
            ear = true;
            for (std::size_t k = 0; k < n && ear; ++k) {
                if (k == prev || k == i || k == next)
                    continue;
                glm::vec2 q = P(k);
                // Points that coincide with a corner, as where an outline touches itself, do not
                // block the ear.
                if (q == a || q == b || q == c)
                    continue;
                if (InTriangle(q, a, b, c))
                    ear = false;
            }
        }
        // A self-touching or self-crossing outline can leave no true ear; clip
        // anyway after a full fruitless lap so the loop always ends.
        if (ear || sinceEar > n) {
            if (turn > 0 || ear) {
                out.push_back(ring[prev]);
                out.push_back(ring[i]);
                out.push_back(ring[next]);
            }
            ring.erase(ring.begin() + i);
            sinceEar = 0;
            if (i >= ring.size())
                i = 0;
        } else {
            ++sinceEar;
            i = next;
        }
    }
    if (ring.size() == 3 && Cross(P(1) - P(0), P(2) - P(1)) > 0) {
        out.push_back(ring[0]);
        out.push_back(ring[1]);
        out.push_back(ring[2]);
    }
    return out;
}

void AppendPolyline(Mesh2D& out, std::span<const glm::vec2> points, float width, glm::vec4 colour,
                    bool closed, float fringe) {
    std::vector<std::uint32_t> ring = DistinctRing(points, 1e-4f);
    if (!closed && !points.empty() && ring.size() < points.size()) {
        // DistinctRing also drops a closing repeat; an open line keeps its last point.
        ring.clear();
        for (std::uint32_t i = 0; i < points.size(); ++i)
            if (ring.empty() || glm::distance(points[ring.back()], points[i]) > 1e-4f)
                ring.push_back(i);
    }
    std::size_t n = ring.size();
    // The negated test also rejects a NaN width.
    if (n < 2 || !(width > 0) || !std::isfinite(width))
        return;
    if (closed && n < 3)
        closed = false;
    fringe = std::max(0.0f, fringe);
    // A line thinner than the fringe takes the fringe's width and fades instead: width 0.25 with
    // fringe 1 becomes width 1 at a quarter of the alpha. A fringe of 0 never gets here, so the
    // division holds.
    if (width < fringe) {
        colour.a *= width / fringe;
        width = fringe;
    }
    float hw = width * 0.5f;
    // Same colour with alpha 0, so only the alpha changes across the fringe.
    glm::vec4 clear(glm::vec3(colour), 0.0f);

    auto pt = [&](std::size_t k) { return points[ring[k]]; };
    auto normal = [&](std::size_t k) { // of the segment k -> k+1
        glm::vec2 e = glm::normalize(pt((k + 1) % n) - pt(k));
        return glm::vec2(-e.y, e.x);
    };
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t k = 0; k < n; ++k) {
        glm::vec2 m;
        float len = 1.0f;
        bool hasPrev = closed || k > 0, hasNext = closed || k + 1 < n;
        glm::vec2 np = hasPrev ? normal((k + n - 1) % n) : normal(k);
        glm::vec2 nn = hasNext ? normal(k) : np;
        glm::vec2 sum = np + nn;
        // The line doubles back here, so the normals cancel and have no usable sum.
        if (glm::dot(sum, sum) < 1e-6f) {
            m = nn;
        } else {
            m = glm::normalize(sum);
            // A mitre length of 1 / cos of half the turn keeps the width constant round a corner:
            // a right angle gives 1.414. The cap of 4 stops sharp turns from spiking.
            len = std::min(1.0f / std::max(glm::dot(m, nn), 1e-3f), 4.0f);
        }
        glm::vec2 p = pt(k);
        // Four vertices per point, from one side to the other; the index loop relies on this
        // stride, so the outer two are added even without a fringe.
        out.vertices.push_back({p + m * (hw + fringe) * len, clear, {}});
        out.vertices.push_back({p + m * hw * len, colour, {}});
        out.vertices.push_back({p - m * hw * len, colour, {}});
        out.vertices.push_back({p - m * (hw + fringe) * len, clear, {}});
    }
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        std::uint32_t a = base + static_cast<std::uint32_t>(k * 4);
        std::uint32_t b = base + static_cast<std::uint32_t>(((k + 1) % n) * 4);
        // Three strips with a fringe, else just the middle one.
        for (std::uint32_t s = (fringe > 0 ? 0u : 1u); s < (fringe > 0 ? 3u : 2u); ++s) {
            out.indices.insert(out.indices.end(),
                               {a + s, b + s, b + s + 1, a + s, b + s + 1, a + s + 1});
        }
    }
}

void AppendPolygon(Mesh2D& out, std::span<const glm::vec2> polygon, glm::vec4 colour,
                   float fringe) {
    std::vector<std::uint32_t> tris = Triangulate(polygon);
    if (tris.empty())
        return;
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    // Every input point is added, repeats included, since Triangulate's indices refer to the full
    // polygon.
    for (glm::vec2 p : polygon)
        out.vertices.push_back({p, colour, {}});
    for (auto i : tris)
        out.indices.push_back(base + i);
    if (fringe <= 0)
        return;

    // Fringe along the distinct outline, pushed outwards by the mitred normal.
    std::vector<std::uint32_t> ring = DistinctRing(polygon, 1e-4f);
    std::size_t n = ring.size();
    if (n < 3)
        return;
    std::vector<glm::vec2> pts;
    for (auto i : ring)
        pts.push_back(polygon[i]);
    float side = SignedArea2(pts) > 0 ? 1.0f : -1.0f;
    auto outward = [&](std::size_t k) {
        glm::vec2 e = glm::normalize(pts[(k + 1) % n] - pts[k]);
        // (e.y, -e.x) points right of the edge, outwards for a counter-clockwise outline; side
        // flips it for a clockwise one.
        return side * glm::vec2(e.y, -e.x);
    };
    glm::vec4 clear(glm::vec3(colour), 0.0f);
    auto outer = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t k = 0; k < n; ++k) {
        glm::vec2 a = outward((k + n - 1) % n), b = outward(k);
        glm::vec2 sum = a + b;
        glm::vec2 m = glm::dot(sum, sum) < 1e-6f ? b : glm::normalize(sum);
        float len = std::min(1.0f / std::max(glm::dot(m, b), 1e-3f), 4.0f);
        out.vertices.push_back({pts[k] + m * fringe * len, clear, {}});
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Inner corners reuse the polygon's vertices through ring[k]; outer ones are numbered by k
        // itself.
        std::uint32_t i0 = base + ring[k], i1 = base + ring[(k + 1) % n];
        std::uint32_t o0 = outer + static_cast<std::uint32_t>(k);
        std::uint32_t o1 = outer + static_cast<std::uint32_t>((k + 1) % n);
        out.indices.insert(out.indices.end(), {i0, o0, o1, i0, o1, i1});
    }
}

} // namespace engine::gfx
