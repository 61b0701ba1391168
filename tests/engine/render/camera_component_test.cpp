/*
 * Checks the Camera component inside a live scene: its conversions between world, viewport and
 * screen points, the choice of main camera, and listing by depth. The table test builds one camera
 * per row, sends the world point to the screen and back, then tests the viewport point and the ray
 * against the same row. The expected numbers rely on a 1080 by 1920 screen and on the component's
 * default orthographic size of 5, which no row sets. Screen y grows upwards and screen z is the
 * distance in front of the camera.
 */
#include "engine/render/camera.h"

#include "scene_fixture.h"

#include <cmath>

namespace engine {
namespace {

using testing::SceneTest;

void ExpectNear(glm::vec3 got, glm::vec3 want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CameraComponent : public SceneTest {};

// Expected screen points are worked out by hand from the camera's set-up.
TEST_F(CameraComponent, ScreenAndWorldRoundTrips) {
    const float ppu = 1920.0f / 10.0f; // orthographic size 5 over the full height
    // Half of the 60 degree field of view set below, so at distance 10 the view reaches 10 * tan30
    // above the centre. At distance 20 it reaches twice as far, which puts the same height halfway
    // up: 960 + 480 = 1440.
    const float tan30 = std::tan(glm::radians(30.0f));
    struct Case {
        const char* what;
        bool ortho;
        glm::vec3 position;
        float zRotation;
        gfx::Rect viewport;
        glm::vec3 world;
        glm::vec3 screen;
    };
    // The quarter viewport starts at x 540 and is 540 by 960 pixels, so its centre is (810, 480)
    // and one unit is 960 / 10 = 96 pixels. The last row expects x = -420: points outside the
    // screen are still projected, not clamped.
    const Case cases[] = {
        {"ortho centre", true, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
        {"ortho top edge", true, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 5, 0}, {540, 1920, 10}},
        {"ortho depth does not move a point",
         true,
         {0, 0, -10},
         0,
         {0, 0, 1, 1},
         {1, 0, 30},
         {540 + ppu, 960, 40}},
        {"moved camera", true, {3, -2, -10}, 0, {0, 0, 1, 1}, {4, -2, 0}, {540 + ppu, 960, 10}},
        {"camera turned 90 degrees: world up points right",
         true,
         {0, 0, -10},
         90,
         {0, 0, 1, 1},
         {0, 1, 0},
         {540 + ppu, 960, 10}},
        {"viewport in the lower right quarter",
         true,
         {0, 0, -10},
         0,
         {0.5f, 0, 0.5f, 0.5f},
         {1, 0, 0},
         {810 + 96, 480, 10}},
        {"perspective centre", false, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
        {"perspective top edge",
         false,
         {0, 0, -10},
         0,
         {0, 0, 1, 1},
         {0, 10 * tan30, 0},
         {540, 1920, 10}},
        {"perspective farther point shrinks towards the centre",
         false,
         {0, 0, -10},
         0,
         {0, 0, 1, 1},
         {0, 10 * tan30, 10},
         {540, 1440, 20}},
        {"perspective turned camera",
         false,
         {0, 0, -10},
         -90,
         {0, 0, 1, 1},
         {0, 10 * tan30, 0},
         {540 - 960, 960, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = world.CreateObject(c.what);
        o->transform().setPosition(c.position);
        o->transform().setEulerAngles({0, 0, c.zRotation});
        Camera* cam = o->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        cam->fieldOfView = 60;
        cam->rect = c.viewport;

        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
        // Viewport coordinates are relative to the camera's own pixel rectangle. In the quarter
        // viewport, x 906 becomes (906 - 540) / 540, about 0.68.
        const gfx::Rect r = cam->pixelRect();
        ExpectNear(cam->WorldToViewportPoint(c.world),
                   {(c.screen.x - r.x) / r.w, (c.screen.y - r.y) / r.h, c.screen.z}, 1e-4f);
        // The ray through the screen point passes through the world point.
        const gfx::Ray ray = cam->ScreenPointToRay({c.screen.x, c.screen.y});
        const glm::vec3 to = c.world - ray.origin;
        // Taking away the part of the offset that lies along the ray leaves its perpendicular
        // distance. This holds only for a direction of unit length.
        const glm::vec3 off = to - ray.direction * glm::dot(to, ray.direction);
        EXPECT_LT(glm::length(off), 1e-3f);
        world.DestroyImmediate(o);
    }
}

TEST_F(CameraComponent, MainIsTheFirstEnabledTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr) << "no camera at all";
    Object* a = world.CreateObject("A");
    Camera* first = a->AddComponent<Camera>();
    Object* b = world.CreateObject("B");
    // The tagged camera is made second, so it can win only through its tag and not through
    // creation order.
    b->setTag("MainCamera");
    Camera* tagged = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->setEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), first) << "a camera on an inactive object does not count";
    // Activated again so that the next check depends on the destruction and not on the object
    // being inactive.
    b->SetActive(true);
    world.DestroyImmediate(b);
    EXPECT_EQ(Camera::main(), first) << "a destroyed camera is forgotten";
}

TEST_F(CameraComponent, AllCamerasComeByDepthAndCullingMaskPicksLayers) {
    Camera* late = world.CreateObject("late")->AddComponent<Camera>();
    late->depth = 5;
    Camera* early = world.CreateObject("early")->AddComponent<Camera>();
    early->depth = -1;
    Camera* same = world.CreateObject("same")->AddComponent<Camera>();
    same->depth = 5;
    // Lower depth comes first, and the two cameras at depth 5 keep the order in which they were
    // created.
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{early, late, same}));

    early->cullingMask = 1u << 3;
    EXPECT_TRUE(early->Sees(3));
    EXPECT_FALSE(early->Sees(0));
    EXPECT_FALSE(early->Sees(40)) << "odd layers only for cameras that draw everything";
    // This camera still has its default mask, which counts as drawing everything, so even a layer
    // number beyond 32 mask bits is seen.
    EXPECT_TRUE(late->Sees(40));
}

} // namespace
} // namespace engine
