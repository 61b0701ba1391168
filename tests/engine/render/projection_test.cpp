/*
 * Checks ProjectMeshes, which turns mesh draws into screen triangles for a camera. The tests
 * follow its work: projecting vertices, culling back faces, clipping at the near plane, lighting,
 * cutting tiled textures and sorting by depth. Camera and At build the shared setup, and each test
 * then reads the output triangles and, where needed, the counts of emitted, culled and clipped
 * ones.
 */
#include "engine/render/mesh_projection.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

// With a 90 degree view the visible half width equals the depth, so a point at depth z moves 500 /
// z pixels from the centre (500, 500) per unit.
Camera3D Camera() {
    Camera3D cam; // origin, looking along +z
    cam.screenSize = {1000, 1000};
    cam.fieldOfView = 90;
    return cam;
}

// The draw keeps only a pointer to the mesh, so the mesh must outlive each projection that uses
// the draw.
MeshDraw At(const Mesh& mesh, glm::vec3 pos, Shading shading = Shading::Unlit) {
    MeshDraw d{&mesh, glm::translate(glm::mat4(1.0f), pos), {}};
    d.material.shading = shading;
    return d;
}

TEST(ProjectMeshes, VerticesLandWhereTheCameraProjectsThem) {
    Camera3D cam = Camera();
    Mesh quad = Mesh::Quad({2, 2});
    MeshDraw d = At(quad, {1, 0.5f, 4});
    std::vector<ScreenTriangle> out;
    ProjectionStats st = ProjectMeshes(cam, std::span(&d, 1), {}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(st.emitted, 2u);
    for (const ScreenTriangle& t : out) {
        EXPECT_NEAR(t.depth, 4.0f, 1e-4f);
        for (const Vertex2D& v : t.v) {
            // Each vertex is one of the quad's corners, projected.
            float best = 1e9f;
            // The order in which vertices come out is not fixed here, so each one is matched with
            // the nearest projected corner.
            for (glm::vec3 p : quad.positions) {
                glm::vec3 s = cam.WorldToScreen(p + glm::vec3(1, 0.5f, 4));
                best = std::min(best, glm::distance(glm::vec2(s), v.position));
            }
            EXPECT_LT(best, 1e-2f);
        }
    }
}

TEST(ProjectMeshes, SortsFarthestFirstAndKeepsTiesInOrder) {
    Camera3D cam = Camera();
    Mesh quad = Mesh::Quad();
    const MeshDraw draws[] = {At(quad, {0, 0, 2}), At(quad, {0.2f, 0, 8}), At(quad, {-0.2f, 0, 5}),
                              At(quad, {0.5f, 0, 8})};
    std::vector<ScreenTriangle> out;
    ProjectMeshes(cam, draws, {}, out);
    // Consecutive triangles of one draw collapse into one entry. A draw whose triangles were split
    // by another would show up twice and fail the comparison. Draws 1 and 3 share depth 8 and must
    // keep their input order.
    std::vector<std::uint32_t> order;
    for (const auto& t : out)
        if (order.empty() || order.back() != t.draw)
            order.push_back(t.draw);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 3, 2, 0}));
    for (std::size_t i = 1; i < out.size(); ++i)
        EXPECT_GE(out[i - 1].depth, out[i].depth);
}

TEST(ProjectMeshes, CullsBackFacesUnlessDoubleSided) {
    Camera3D cam = Camera();
    Mesh quad = Mesh::Quad();
    struct Case {
        const char* what;
        glm::mat4 model;
        bool doubleSided;
        std::size_t emitted;
    };
    glm::mat4 at = glm::translate(glm::mat4(1.0f), {0, 0, 3});
    // A negative scale reverses the winding on screen although the quad still faces the camera, so
    // culling has to take the sign of the model matrix into account.
    const Case cases[] = {
        {"facing the camera", at, false, 2},
        {"turned away", glm::rotate(at, glm::radians(180.0f), {0, 1, 0}), false, 0},
        {"turned away, double sided", glm::rotate(at, glm::radians(180.0f), {0, 1, 0}), true, 2},
        {"mirrored by a negative scale", glm::scale(at, {-1, 1, 1}), false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeshDraw d{&quad, c.model, {}};
        d.material.doubleSided = c.doubleSided;
        std::vector<ScreenTriangle> out;
        ProjectionStats st = ProjectMeshes(cam, std::span(&d, 1), {}, out);
        EXPECT_EQ(out.size(), c.emitted);
        EXPECT_EQ(st.culled, 2 - c.emitted);
    }
    Mesh box = Mesh::Box();
    // The camera looks straight at the box, so its sides and back all face away and 2 of the 12
    // triangles remain.
    MeshDraw d = At(box, {0, 0, 5});
    std::vector<ScreenTriangle> out;
    EXPECT_EQ(ProjectMeshes(cam, std::span(&d, 1), {}, out).emitted,
              2u); // only the face towards us
}

TEST(ProjectMeshes, ClipsAtTheNearPlane) {
    Camera3D cam = Camera();
    // Big floor under the camera: it runs from behind the camera to far ahead.
    Mesh plane = Mesh::Plane({40, 40}, 1);
    // The floor is a single cell, two triangles reaching from z = -20 to 20, so both cross the
    // near plane.
    MeshDraw d = At(plane, {0, -1, 0});
    std::vector<ScreenTriangle> out;
    ProjectionStats st = ProjectMeshes(cam, std::span(&d, 1), {}, out);
    EXPECT_GT(st.clipped, 0u);
    ASSERT_FALSE(out.empty());
    for (const auto& t : out)
        for (const auto& v : t.v) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            EXPECT_LE(std::abs(v.position.x - 500), 500 * 4 + 1); // guard band
            // Screen y grows upwards from 0, with the horizon at the middle, 500.
            EXPECT_LT(v.position.y, 500.5f);                      // a floor stays below the horizon
        }

    // Wholly behind the camera: dropped.
    MeshDraw behind = At(Mesh::Quad(), {0, 0, -3});
    out.clear();
    Mesh q = Mesh::Quad();
    // The mesh given to At was a temporary, so the draw must point at q, which stays alive, before
    // it is projected.
    behind.mesh = &q;
    // From the origin this quad shows its back. Without this flag culling could remove it first,
    // and the clipped count would not be tested.
    behind.material.doubleSided = true;
    ProjectionStats st2 = ProjectMeshes(cam, std::span(&behind, 1), {}, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(st2.clipped, 2u);
}

TEST(ProjectMeshes, ShadingFromOneLightAndAmbient) {
    Lighting light;
    light.direction = {0, 0, 1}; // travelling away from the camera: lights faces that look at it
    light.colour = {1, 1, 1};
    light.ambient = {0.2f, 0.2f, 0.2f};
    light.intensity = 0.5f;
    EXPECT_NEAR(LightAt(light, {0, 0, -1}).x, 0.7f, 1e-5f);
    EXPECT_NEAR(LightAt(light, {0, 0, 1}).x, 0.2f, 1e-5f);
    // The normal is 45 degrees from the light, so the cosine 0.7071 scales the intensity: 0.2 +
    // 0.5 x 0.7071 = 0.554.
    EXPECT_NEAR(LightAt(light, glm::normalize(glm::vec3(0, 1, -1))).x, 0.2f + 0.5f * 0.7071f,
                1e-4f);

    Camera3D cam = Camera();
    Mesh quad = Mesh::Quad();
    struct Case {
        Shading shading;
        float red;
    };
    for (const Case c :
         {Case{Shading::Unlit, 1.0f}, Case{Shading::Flat, 0.7f}, Case{Shading::Lambert, 0.7f}}) {
        SCOPED_TRACE(static_cast<int>(c.shading));
        MeshDraw d = At(quad, {0, 0, 3}, c.shading);
        // Light scales the colour but not alpha. Lit red is 1 x 0.7 and green 0.5 x 0.7 = 0.35,
        // while alpha stays 0.8 in all three modes.
        d.material.colour = {1, 0.5f, 0, 0.8f};
        std::vector<ScreenTriangle> out;
        ProjectMeshes(cam, std::span(&d, 1), light, out);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_NEAR(out[0].v[0].colour.r, c.red, 1e-4f);
        EXPECT_NEAR(out[0].v[0].colour.g, c.red * 0.5f, 1e-4f);
        EXPECT_NEAR(out[0].v[0].colour.a, 0.8f, 1e-4f);
    }
}

TEST(ProjectMeshes, TiledTexturesAreCutIntoWholeCells) {
    Camera3D cam = Camera();
    cam.orthographic = true;
    // This is half the visible height, so 4 units fill 1000 pixels.
    cam.orthographicSize = 2;
    Mesh quad = Mesh::Quad({2, 2});
    MeshDraw d = At(quad, {0, 0, 3});
    d.material.texture = TextureId{1, 1};
    // u becomes 3u + 0.5 and v becomes 2v. The cuts fall at u = 1, 2 and 3 and at v = 1, giving 8
    // cells of at least two triangles.
    d.material.textureTiling = {3, 2};
    d.material.textureOffset = {0.5f, 0};
    std::vector<ScreenTriangle> out;
    ProjectMeshes(cam, std::span(&d, 1), {}, out);
    ASSERT_GE(out.size(), 8u * 2); // u spans 0.5..3.5: four columns, two rows
    float area = 0;
    for (const auto& t : out) {
        for (const auto& v : t.v) {
            // Each piece has its cell number taken off, so its coordinates stay within a single
            // copy of the texture.
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_GE(v.uv.y, 0.0f);
            EXPECT_LE(v.uv.y, 1.0f);
        }
        glm::vec2 a = t.v[0].position, b = t.v[1].position, c = t.v[2].position;
        // The absolute value drops the winding sign. A gap between pieces would lower the sum and
        // an overlap would raise it.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    // The pieces cover the quad exactly once: 2 x 2 units at 250 pixels per unit.
    EXPECT_NEAR(area, 500.0f * 500.0f, 1.0f);
}

} // namespace
} // namespace engine::gfx
