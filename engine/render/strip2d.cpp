/*
 * Turns a polyline into a triangle mesh appended to an existing one. Points are filtered first,
 * then each survivor gives four vertices across the line, and neighbouring rows are joined by
 * quads. The index arithmetic relies on exactly four vertices per point.
 */
#include "engine/render/strip2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gfx {

void AppendStrip(Mesh2D& out, std::span<const StripPoint> points, bool closed, float fringe) {
    std::vector<StripPoint> pts;
    pts.reserve(points.size());
    for (const StripPoint& p : points) {
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.width))
            continue;
        if (!pts.empty() && glm::distance(pts.back().position, p.position) < 1e-3f)
            continue;
        pts.push_back(p);
    }
    // A closed strip whose last point repeats the first would otherwise get a closing segment
    // without a direction.
    if (closed && pts.size() > 2 &&
        glm::distance(pts.front().position, pts.back().position) < 1e-3f)
        pts.pop_back();
    const std::size_t n = pts.size();
    if (n < 2)
        return;
    if (closed && n < 3)
        closed = false;
    fringe = std::max(0.0f, fringe);

    auto normal = [&](std::size_t k) { // of the segment k -> k+1
        glm::vec2 e = glm::normalize(pts[(k + 1) % n].position - pts[k].position);
        return glm::vec2(-e.y, e.x);
    };
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t k = 0; k < n; ++k) {
        glm::vec4 colour = pts[k].colour;
        float width = std::max(0.0f, pts[k].width);
        // With a fringe of 2, a width of 0.5 is drawn 2 wide at a quarter of its alpha.
        if (width < fringe) {
            colour.a *= fringe > 0 ? width / fringe : 0.0f;
            width = fringe;
        }
        const float hw = width * 0.5f;
        const glm::vec4 clear(glm::vec3(colour), 0.0f);
        const bool hasPrev = closed || k > 0, hasNext = closed || k + 1 < n;
        // An open end has one segment only and uses its normal twice, which makes the end flat.
        const glm::vec2 np = hasPrev ? normal((k + n - 1) % n) : normal(k);
        const glm::vec2 nn = hasNext ? normal(k) : np;
        glm::vec2 m = nn;
        float len = 1.0f;
        const glm::vec2 sum = np + nn;
        // Where the line doubles back the normals cancel and their sum cannot be normalised, so
        // the plain normal stays.
        if (glm::dot(sum, sum) > 1e-6f) {
            m = glm::normalize(sum);
            // Keeps the width constant through a bend: a right angle needs 1.414. The cap of 4
            // stops sharp corners from shooting out.
            len = std::min(1.0f / std::max(glm::dot(m, nn), 1e-3f), 4.0f);
        }
        const glm::vec2 p = pts[k].position;
        out.vertices.push_back({p + m * (hw + fringe) * len, clear, {}});
        out.vertices.push_back({p + m * hw * len, colour, {}});
        out.vertices.push_back({p - m * hw * len, colour, {}});
        out.vertices.push_back({p - m * (hw + fringe) * len, clear, {}});
    }
    const std::size_t segments = closed ? n : n - 1;
    // Without a fringe the outer vertices coincide with the edges, so only the middle quad is
    // emitted.
    const std::uint32_t first = fringe > 0 ? 0u : 1u, last = fringe > 0 ? 3u : 2u;
    for (std::size_t k = 0; k < segments; ++k) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(k * 4);
        // The modulo joins the last point of a closed strip to the first.
        const std::uint32_t b = base + static_cast<std::uint32_t>(((k + 1) % n) * 4);
        for (std::uint32_t s = first; s < last; ++s)
            out.indices.insert(out.indices.end(),
                               {a + s, b + s, b + s + 1, a + s, b + s + 1, a + s + 1});
    }
}

} // namespace engine::gfx
