/*
 * Checks the triangles made for filled polygons and for thick lines with a soft fringe.
 * Triangulation is judged by properties and not by exact indices: winding, centres inside the
 * outline, and a total area equal to the polygon's. This leaves the algorithm free to cut
 * differently. The line and fill tests pin down the vertex and index layout, then the positions
 * and alphas.
 */
#include "engine/render/geometry2d.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace engine::gfx {
namespace {

// Counts how many edges a ray towards +x crosses: an odd number means inside. For (1, 1) in the 2
// by 2 square only the right edge lies ahead, so the answer is true. The winding of the outline
// does not matter.
bool InsidePolygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    bool in = false;
    // j trails i by one, starting at the last point so that the closing edge is included. Level
    // edges fail the first comparison, which also keeps the division away from zero.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < v[j].x + (p.y - v[j].y) * (v[i].x - v[j].x) / (v[i].y - v[j].y))
            in = !in;
    return in;
}

std::vector<glm::vec2> Star() {
    std::vector<glm::vec2> s;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and turns 36 degrees counter-clockwise per point, with the inner
        // radius on odd points to form the notches.
        float a = 1.5708f + i * 3.14159265f / 5, r = i % 2 ? 0.4f : 1.0f;
        s.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return s;
}

std::vector<glm::vec2> Reversed(std::vector<glm::vec2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

struct TriangulateCase {
    const char* what;
    std::vector<glm::vec2> polygon;
    std::size_t maxTriangles; // n - 2, fewer when collinear corners go
};

TEST(Triangulate, CoversConvexAndConcavePolygonsExactly) {
    const std::vector<glm::vec2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const std::vector<glm::vec2> ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<glm::vec2> comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                         {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The last polygon has seven points, two of them repeats. The remaining five give at most 3
    // triangles, or 2 if the collinear corner is dropped as well.
    const TriangulateCase cases[] = {
        {"square", square, 2},
        {"square clockwise", Reversed(square), 2},
        {"L shape", ell, 4},
        {"L shape clockwise", Reversed(ell), 4},
        {"star", Star(), 8},
        {"comb", comb, 10},
        {"repeated and collinear points",
         {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> tris = Triangulate(c.polygon);
        ASSERT_EQ(tris.size() % 3, 0u);
        ASSERT_GT(tris.size(), 0u);
        EXPECT_LE(tris.size(), c.maxTriangles * 3);
        float area = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            glm::vec2 a = c.polygon[tris[i]], b = c.polygon[tris[i + 1]],
                      d = c.polygon[tris[i + 2]];
            // Twice the signed area, positive for counter-clockwise corners. Clockwise outlines
            // must give counter-clockwise triangles too.
            float twice = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            EXPECT_GT(twice, 0.0f) << "triangle " << i / 3 << " is not counter-clockwise";
            area += twice * 0.5f;
            // An ear cut across a notch would put its centre outside the outline.
            EXPECT_TRUE(InsidePolygon((a + b + d) / 3.0f, c.polygon)) << "triangle " << i / 3;
        }
        // SignedArea2 is twice the area and negative for clockwise outlines, hence the abs and the
        // half. The L shape has 3 + 2 = 5, and a missing or overlapping triangle would change the
        // sum.
        EXPECT_NEAR(area, std::abs(SignedArea2(c.polygon)) * 0.5f, 1e-3f);
    }
}

TEST(Triangulate, DegenerateInputGivesNoTriangles) {
    // Too few points, points on one line, identical points and a coordinate that is not a number
    // all have to end in an empty list.
    const std::vector<std::vector<glm::vec2>> cases = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {{0, 0}, {NAN, 1}, {1, 1}},
    };
    for (const auto& poly : cases)
        EXPECT_TRUE(Triangulate(poly).empty()) << poly.size() << " points";
}

TEST(Polyline, StripLayoutPerSegmentAndFringe) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> pts;
        bool closed;
        float fringe;
        std::size_t vertices, indices;
    };
    const std::vector<glm::vec2> tri = {{0, 0}, {10, 0}, {10, 10}};
    // Each distinct point gives four vertices, with or without a fringe. A segment takes three
    // quads, or 18 indices, with a fringe and one quad without. Closing the line adds a segment
    // but no vertices.
    const Case cases[] = {
        {"open, with fringe", tri, false, 1, 12, 2 * 18},
        {"closed, with fringe", tri, true, 1, 12, 3 * 18},
        {"open, no fringe", tri, false, 0, 12, 2 * 6},
        {"repeated point dropped", {{0, 0}, {0, 0}, {5, 0}}, false, 1, 8, 18},
        {"single point draws nothing", {{3, 3}}, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh2D m;
        AppendPolyline(m, c.pts, 4, {1, 1, 1, 1}, c.closed, c.fringe);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.indices.size(), c.indices);
        for (auto i : m.indices)
            ASSERT_LT(i, m.vertices.size());
    }
}

TEST(Polyline, WidthFringeAndMiterLimit) {
    Mesh2D m;
    // Horizontal line, width 4: core at +-2, fringe fading out at +-3.
    const std::vector<glm::vec2> flat = {{0, 0}, {10, 0}};
    AppendPolyline(m, flat, 4, {1, 0, 0, 1}, false, 1);
    float coreMax = 0, outerMax = 0;
    for (const Vertex2D& v : m.vertices) {
        // Alpha tells the two kinds of vertex apart: the core keeps the line's colour and the
        // outer edge fades out.
        if (v.colour.a > 0.5f)
            coreMax = std::max(coreMax, std::abs(v.position.y));
        else
            outerMax = std::max(outerMax, std::abs(v.position.y));
    }
    EXPECT_NEAR(coreMax, 2.0f, 1e-4f);
    EXPECT_NEAR(outerMax, 3.0f, 1e-4f);

    // A hairline fades instead of thinning below the fringe.
    m.Clear();
    AppendPolyline(m, flat, 0.25f, {1, 1, 1, 1}, false, 1);
    // Vertex 1 belongs to the core. A width of 0.25 against a fringe of 1 leaves a quarter of the
    // alpha.
    EXPECT_NEAR(m.vertices[1].colour.a, 0.25f, 1e-4f);

    // A hairpin turn keeps its joint within the miter limit.
    m.Clear();
    // The two segments meet at about 0.02 radians, so an unlimited miter would reach about 1 /
    // sin(0.01), or 100 units. The bound allows the segment length of 10 plus four times the half
    // width of 1.
    const std::vector<glm::vec2> hairpin = {{0, 0}, {10, 0}, {0, 0.2f}};
    AppendPolyline(m, hairpin, 2, {1, 1, 1, 1}, false, 0);
    for (const Vertex2D& v : m.vertices)
        EXPECT_LT(glm::distance(v.position, glm::vec2(10, 0)), 10.0f + 4.0f * 1.0f + 1e-3f);
}

TEST(PolygonFill, FringeSitsOutsideTheOutline) {
    const std::vector<glm::vec2> ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        Mesh2D m;
        AppendPolygon(m, clockwise ? Reversed(ell) : ell, {0, 1, 0, 1}, 0.5f);
        ASSERT_EQ(m.vertices.size(), 12u);
        // Six corners give four fill triangles, and each of the six edges adds a fringe quad of
        // six indices.
        EXPECT_EQ(m.indices.size(), 4u * 3 + 6u * 6);
        // The outer ring follows the six outline vertices. It must lie outside for both windings,
        // including at the inner corner of the L, where outside means into the notch.
        for (std::size_t i = 6; i < 12; ++i) {
            EXPECT_EQ(m.vertices[i].colour.a, 0.0f);
            EXPECT_FALSE(InsidePolygon(m.vertices[i].position, ell));
        }
    }
}

} // namespace
} // namespace engine::gfx
