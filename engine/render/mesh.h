#pragma once
// A triangle mesh in the engine's left-handed frame (+x right, +y up, +z forward).
// Front faces wind clockwise seen from the front, so a front face's normal is
// normalize(cross(b - a, c - a)).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;     // empty or one per position
    std::vector<glm::vec2> uvs;         // empty or one per position; v = 0 at the texture's bottom
    std::vector<glm::vec4> colours;     // empty or one per position; multiplies the material colour
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Builds a mesh from arbitrary arrays. Attribute arrays of the wrong length
    // are dropped, triangles with an out-of-range index are removed, and missing
    // normals are computed, each with a log line.
    static Mesh FromArrays(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
                           std::vector<glm::vec3> normals = {}, std::vector<glm::vec2> uvs = {},
                           std::vector<glm::vec4> colours = {});

    // Smooth normals: each vertex gets the area-weighted mean of its faces' normals.
    void RecalculateNormals();

    // Generators, centred on the origin. Sizes follow the engine's primitives.
    static Mesh Box(glm::vec3 size = glm::vec3(1.0f)); // 24 vertices, 36 indices
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                        int ringsPerCap = 8);
    static Mesh Plane(glm::vec2 size = glm::vec2(10.0f), int subdivisions = 10); // x-z, facing +y
    static Mesh Quad(glm::vec2 size = glm::vec2(1.0f));                          // x-y, facing -z
};

} // namespace engine::gfx
