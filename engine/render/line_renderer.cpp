/*
 * Stores a line's points and turns them either into a ribbon mesh or into a strip drawn on screen.
 * WorldPositions feeds both bounds and Draw, so culling and drawing agree on where the points are,
 * while BakeMesh works on the stored points directly. Width and colour are interpolated by the
 * distance covered along the line, not by point index, so uneven spacing does not distort them.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/strip2d.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Pads x and y but not z, as the width is taken to lie in the x-y plane. No points give a default
// RenderBounds.
RenderBounds BoundsOf(const std::vector<glm::vec3>& pts, float halfWidth) {
    if (pts.empty())
        return {};
    glm::vec3 lo(pts[0]), hi(pts[0]);
    for (const glm::vec3& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec3 pad(halfWidth, halfWidth, 0.0f);
    return RenderBounds::FromMinMax(lo - pad, hi + pad);
}

} // namespace

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        Log::Warning("LineRenderer: position count " + std::to_string(count) + " read as 0");
        count = 0;
    }
    // Growing adds points at the origin; shrinking drops points from the end.
    positions.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, glm::vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: SetPosition index " + std::to_string(index) +
                     " out of range (count " + std::to_string(positionCount()) + ")");
        return;
    }
    positions[static_cast<std::size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: GetPosition index " + std::to_string(index) +
                     " out of range (count " + std::to_string(positionCount()) + ")");
        return glm::vec3(0.0f);
    }
    return positions[static_cast<std::size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace)
        return positions;
    const glm::mat4 m = transform().localToWorld();
    std::vector<glm::vec3> out;
    out.reserve(positions.size());
    // The w of 1 makes the object's translation apply to the points.
    for (const glm::vec3& p : positions)
        out.emplace_back(m * glm::vec4(p, 1.0f));
    return out;
}

gfx::Mesh LineRenderer::BakeMesh() const {
    gfx::Mesh mesh;
    const std::size_t n = positions.size();
    if (n < 2)
        return mesh;
    std::vector<float> along(n, 0.0f);
    // Running length up to each point: segments of length 1 and 3 give 0, 1, 4, and so fractions
    // 0, 0.25 and 1.
    for (std::size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + glm::length(positions[i] - positions[i - 1]);
    // If all points coincide, dividing by 1 keeps f at 0 instead of NaN.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // The side direction halves the turn between the segments meeting here.
        const glm::vec3 in = i > 0 ? positions[i] - positions[i - 1] : positions[1] - positions[0];
        // The end points have one segment each, so it serves as both in and out.
        const glm::vec3 out = i + 1 < n ? positions[i + 1] - positions[i] : in;
        glm::vec2 dir = glm::vec2(in) + glm::vec2(out);
        // The two directions cancel where the line doubles back on itself; the outgoing segment
        // then decides the side.
        if (glm::dot(dir, dir) < 1e-12f)
            dir = glm::vec2(out);
        const float len = glm::length(dir);
        // A quarter turn counter-clockwise: a line running along +x has its side at +y. With no
        // direction in x-y, +y is used so that the ribbon still has width.
        const glm::vec2 side = len > 1e-6f ? glm::vec2(-dir.y, dir.x) / len : glm::vec2(0, 1);
        const float f = along[i] / total;
        const float half = (startWidth + (endWidth - startWidth) * f) * 0.5f;
        const glm::vec4 colour = startColor + (endColor - startColor) * f;
        for (float s : {1.0f, -1.0f}) {
            mesh.positions.push_back(positions[i] + glm::vec3(side * (s * half), 0.0f));
            mesh.uvs.emplace_back(f, s > 0 ? 1.0f : 0.0f);
            mesh.colours.push_back(colour);
            mesh.normals.emplace_back(0.0f, 0.0f, -1.0f);
        }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        // Each point added its +side vertex and then its -side vertex, so a and b belong to point
        // i, c and d to the next. For i = 1 the triangles are 2, 4, 3 and 3, 4, 5; this order
        // faces them towards -z, like the normals.
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
    return mesh;
}

RenderBounds LineRenderer::bounds() const {
    // The interpolated width never exceeds the wider end, so half of that covers the whole line.
    return BoundsOf(WorldPositions(), std::max(startWidth, endWidth) * 0.5f);
}

void LineRenderer::Draw(SceneDrawContext& ctx) {
    const std::vector<glm::vec3> world = WorldPositions();
    if (world.size() < 2)
        return;
    // Width and colour follow the fraction of the length covered so far (by
    // index when the line has no length).
    std::vector<float> along(world.size(), 0.0f);
    for (std::size_t i = 1; i < world.size(); ++i)
        along[i] = along[i - 1] + glm::distance(world[i - 1], world[i]);
    const float total = along.back();
    std::vector<gfx::StripPoint> pts;
    pts.reserve(world.size());
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < world.size(); ++i) {
        glm::vec3 s;
        if (!ctx.view.Project(world[i], s) || !ctx.view.InDepthRange(s.z))
            return; // partly behind the camera: not drawn rather than folded
        // The point count is at least 2 here, so the fallback by index cannot divide by zero.
        const float t = total > 1e-6f
                            ? along[i] / total
                            : static_cast<float>(i) / static_cast<float>(world.size() - 1);
        // The width is converted to pixels at each point's own depth, so one line can have
        // different pixel widths along its length.
        const float w = (startWidth + (endWidth - startWidth) * t) * ctx.view.PixelsPerUnit(s.z);
        pts.push_back({glm::vec2(s), w, startColor + (endColor - startColor) * t});
        // Grows the box by the full width, twice the half width the line reaches to each side, so
        // that mitred corners have some margin before the visibility test.
        lo = glm::min(lo, glm::vec2(s) - w);
        hi = glm::max(hi, glm::vec2(s) + w);
    }
    if (!ctx.view.Touches(lo, hi))
        return;
    // The scratch mesh belongs to the context, so it is emptied before this line's triangles are
    // appended.
    ctx.scratch.Clear();
    gfx::AppendStrip(ctx.scratch, pts, loop, 1.0f / ctx.view.outputScale());
    ctx.renderer.DrawTriangles(ctx.scratch.vertices, ctx.scratch.indices);
}

} // namespace engine
