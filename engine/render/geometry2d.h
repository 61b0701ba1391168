#pragma once
// Pure 2D geometry for run-time shapes: polygon triangulation and the triangle
// strips of wide lines and filled polygons with a soft (anti-aliased) fringe.
#include "engine/render/types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine::gfx {

// Twice the signed area; positive for counter-clockwise points in a y-up frame.
float SignedArea2(std::span<const glm::vec2> polygon);

// Ear clipping of a simple polygon (convex or concave, either winding).
// Returns triangles as indices into `polygon`, each counter-clockwise in the
// polygon's own frame. Repeated and collinear points are tolerated; a degenerate
// polygon (fewer than 3 distinct points, zero area) gives no triangles.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon);

// A triangle list being built.
struct Mesh2D {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Appends a wide polyline with mitred joins (miter length capped) and a fringe of
// `fringe` units on both sides fading to transparent. Widths below `fringe` fade
// the colour instead of thinning further.
void AppendPolyline(Mesh2D& out, std::span<const glm::vec2> points, float width, glm::vec4 colour,
                    bool closed, float fringe);

// Appends a filled polygon (ear clipped) and an outward fringe fading to transparent.
void AppendPolygon(Mesh2D& out, std::span<const glm::vec2> polygon, glm::vec4 colour, float fringe);

} // namespace engine::gfx
