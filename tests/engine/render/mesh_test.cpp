/*
 * Checks the built-in mesh generators and the import of raw arrays. One table of generated shapes
 * feeds two tests, the first for counts and bounds, the second for triangle winding. The remaining
 * tests give bad arrays and too small tessellation numbers, and expect a repaired mesh together
 * with a log line.
 */
#include "engine/render/mesh.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

struct GeneratorCase {
    const char* what;
    Mesh mesh;
    std::size_t vertices, indices;
    glm::vec3 extent; // full size of the bounds
    bool closed;
};

// The counts follow from the tessellation. The sphere has 24 + 1 columns, as the seam is stored
// twice, by 16 + 1 rows. Its two pole rings have one triangle per segment and the others two, so
// 24 x 30 triangles make 6 x 24 x 15 indices. The plane has 11 x 11 vertices and 10 x 10 cells of
// 6 indices.
std::vector<GeneratorCase> Generators() {
    return {
        {"box", Mesh::Box({2, 3, 4}), 24, 36, {2, 3, 4}, true},
        {"sphere", Mesh::Sphere(0.5f, 24, 16), 25 * 17, 6 * 24 * 15, {1, 1, 1}, true},
        {"cylinder", Mesh::Cylinder(0.5f, 2, 24), 4 * 24 + 6, 12 * 24, {1, 2, 1}, true},
        {"capsule", Mesh::Capsule(0.5f, 2, 24, 8), 25 * 18, 12 * 24 * 8, {1, 2, 1}, true},
        {"plane", Mesh::Plane({10, 10}, 10), 121, 600, {10, 0, 10}, false},
        {"quad", Mesh::Quad({1, 1}), 4, 6, {1, 1, 0}, false},
    };
}

TEST(MeshGenerators, CountsAndBounds) {
    for (const auto& g : Generators()) {
        SCOPED_TRACE(g.what);
        EXPECT_EQ(g.mesh.VertexCount(), g.vertices);
        EXPECT_EQ(g.mesh.indices.size(), g.indices);
        EXPECT_EQ(g.mesh.normals.size(), g.vertices);
        EXPECT_EQ(g.mesh.uvs.size(), g.vertices);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (glm::vec3 p : g.mesh.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(hi[k] - lo[k], g.extent[k], 2e-3f) << "axis " << k;
            // The two extremes cancel out only when the shape is centred on the origin along this
            // axis.
            EXPECT_NEAR(hi[k] + lo[k], 0.0f, 1e-4f) << "axis " << k << " not centred";
        }
        for (auto i : g.mesh.indices)
            ASSERT_LT(i, g.vertices);
    }
}

// Culling relies on every front face winding the same way: its cross product
// must agree with the vertex normals and, for closed shapes, point outwards.
TEST(MeshGenerators, FrontFacesWindOutwards) {
    for (const auto& g : Generators()) {
        SCOPED_TRACE(g.what);
        const Mesh& m = g.mesh;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            auto a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            glm::vec3 face =
                glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
            // A triangle without area has a zero cross product, which would make the direction
            // checks below meaningless.
            ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
            EXPECT_GT(glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0.0f)
                << "triangle " << t / 3;
            if (g.closed) {
                // The closed shapes are convex and centred on the origin, so the vector to a
                // triangle's centre points outwards and can stand in for the outward direction.
                glm::vec3 centre = (m.positions[a] + m.positions[b] + m.positions[c]) / 3.0f;
                EXPECT_GT(glm::dot(face, centre), 0.0f) << "triangle " << t / 3 << " faces inwards";
            }
        }
    }
    EXPECT_EQ(Mesh::Quad().normals[0], glm::vec3(0, 0, -1)); // seen by a camera looking along +z
    EXPECT_EQ(Mesh::Plane().normals[0], glm::vec3(0, 1, 0));
}

TEST(MeshFromArrays, RepairsBadInputWithLogLines) {
    LogCapture log;
    std::vector<glm::vec3> pos = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Seven indices are not whole triangles, so the trailing 2 goes. The triangle 0, 1, 7 goes
    // too, because there are only three vertices, which leaves 0, 2, 1. Its edges (0,1,0) and
    // (1,0,0) have the cross product (0,0,-1), hence the computed normal.
    Mesh m = Mesh::FromArrays(pos, {0, 2, 1, 0, 1, 7, 2}, {{0, 0, 1}}, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_EQ(m.uvs.size(), 3u);
    ASSERT_EQ(m.normals.size(), 3u); // the wrong-sized normals were replaced by computed ones
    EXPECT_NEAR(m.normals[0].z, -1.0f, 1e-5f);
    EXPECT_TRUE(log.Contains("multiple of 3"));
    EXPECT_TRUE(log.Contains("out of range"));
    EXPECT_TRUE(log.Contains("normal count"));

    log.Clear();
    // Leaving out normals and uvs is valid input and must not log anything.
    Mesh clean = Mesh::FromArrays(pos, {0, 2, 1});
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(clean.TriangleCount(), 1u);
}

TEST(MeshGenerators, OutOfRangeTessellationIsClamped) {
    LogCapture log;
    Mesh s = Mesh::Sphere(1, 1, 0);
    // One column and one row come on top of the clamped numbers: (3 + 1) x (2 + 1) = 12.
    EXPECT_EQ(s.VertexCount(), 4u * 3u); // 3 segments, 2 rings
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "clamped"));
}

} // namespace
} // namespace engine::gfx
