#pragma once
// CPU projection of 3D meshes into screen triangles: shading from one directional
// light plus ambient, backface culling, clipping at the near and far planes (and
// a guard band around the viewport), texture tiling, and back-to-front sorting
// for the painter's algorithm. Pure: Renderer::DrawMeshes draws the result.
#include "engine/render/camera3d.h"
#include "engine/render/mesh.h"
#include "engine/render/types.h"

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine::gfx {

enum class Shading {
    Unlit,   // material colour only
    Flat,    // one light value per triangle, from its face normal
    Lambert, // per vertex from the mesh normals, blended across the triangle
};

struct Material {
    glm::vec4 colour{1.0f};
    TextureId texture;             // none: plain colour
    glm::vec2 textureOffset{0.0f}; // added to uv * tiling
    glm::vec2 textureTiling{1.0f};
    Shading shading = Shading::Lambert;
    bool doubleSided = false;
};

struct Lighting {
    // The way the light travels (the engine's default sun, pitched 50 and yawed -30 degrees).
    glm::vec3 direction{-0.321f, -0.766f, 0.557f};
    glm::vec3 colour{1.0f, 0.957f, 0.839f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.40f, 0.42f, 0.46f};
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    Material material;
};

struct ScreenTriangle {
    std::array<Vertex2D, 3> v; // logical screen pixels, bottom-left origin, y up
    float depth = 0;           // mean camera-space depth, larger is farther
    TextureId texture;
    std::uint32_t draw = 0; // index of the MeshDraw it came from
};

struct ProjectionStats {
    std::size_t submitted = 0; // triangles in the draws
    std::size_t culled = 0;    // back faces
    std::size_t clipped = 0;   // dropped by or cut at the clip planes
    std::size_t emitted = 0;
};

// Appends the visible triangles of `draws`, sorted farthest first (ties keep
// submission order), to `out`.
ProjectionStats ProjectMeshes(const Camera3D& camera, std::span<const MeshDraw> draws,
                              const Lighting& light, std::vector<ScreenTriangle>& out);

// Shade factor for a normal (0..1 per channel, before the material colour).
glm::vec3 LightAt(const Lighting& light, glm::vec3 normal);

} // namespace engine::gfx
