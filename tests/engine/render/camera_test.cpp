/*
 * Checks the plain Camera2D and Camera3D values without any scene. Known points pin down scale,
 * direction and origin, while round trips and rays show that the inverse conversions agree with
 * the forward ones. Both kinds are needed, since two conversions with the same mistake could still
 * undo each other. Extreme settings are only required to give finite numbers.
 */
#include "engine/render/camera2d.h"
#include "engine/render/camera3d.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

Camera2D Cam2D(glm::vec2 pos, float size, float rot, Rect vp) {
    Camera2D c;
    c.position = pos;
    c.orthographicSize = size;
    c.rotation = rot;
    c.viewport = vp;
    return c;
}

TEST(Camera2D, KnownPointsAndRoundTrip) {
    struct Case {
        const char* what;
        Camera2D cam;
        glm::vec2 world, screen;
    };
    // The default screen is 1080 by 1920, so size 5 gives 192 pixels per unit. Turning the camera
    // by 90 degrees makes world +x point down the screen: 5 units are 960 pixels, from 960 to 0.
    // With the bottom half viewport the top edge of the view lies at 960.
    const Case cases[] = {
        {"centre", Cam2D({0, 0}, 5, 0, {0, 0, 1, 1}), {0, 0}, {540, 960}},
        {"top edge", Cam2D({0, 0}, 5, 0, {0, 0, 1, 1}), {0, 5}, {540, 1920}},
        {"right edge uses the aspect",
         Cam2D({0, 0}, 5, 0, {0, 0, 1, 1}),
         {5 * 1080.0f / 1920, 0},
         {1080, 960}},
        {"moved camera", Cam2D({3, -2}, 5, 0, {0, 0, 1, 1}), {3, -2}, {540, 960}},
        {"rotated camera turns the world the other way",
         Cam2D({0, 0}, 5, 90, {0, 0, 1, 1}),
         {5, 0},
         {540, 0}},
        {"bottom half viewport", Cam2D({0, 0}, 5, 0, {0, 0, 1, 0.5f}), {0, 5}, {540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        glm::vec2 s = c.cam.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        // The far points lie outside the view, so the inverse must work without clamping to the
        // screen.
        for (glm::vec2 p : {glm::vec2(0), glm::vec2(1.5f, -7), glm::vec2(-100, 42)}) {
            glm::vec2 back = c.cam.ScreenToWorld(c.cam.WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
    }
    Camera2D flat = Cam2D({0, 0}, 0, 0, {0, 0, 1, 1}); // degenerate size stays finite
    EXPECT_TRUE(std::isfinite(flat.WorldToScreen({1, 1}).x));
}

Camera3D Cam3D(bool ortho, glm::vec3 pos, glm::vec3 lookDir, Rect vp = {0, 0, 1, 1}) {
    Camera3D c;
    c.orthographic = ortho;
    c.position = pos;
    // The look direction must not be parallel to the up vector, or no sideways axis can be
    // derived. That is why the downward camera below is tilted slightly.
    c.rotation = glm::quatLookAtLH(glm::normalize(lookDir), glm::vec3(0, 1, 0));
    c.viewport = vp;
    return c;
}

TEST(Camera3D, WorldScreenRoundTrip) {
    const Camera3D cams[] = {
        Cam3D(false, {0, 0, -10}, {0, 0, 1}),
        Cam3D(false, {3, 4, -6}, {-0.3f, -0.5f, 1}),
        Cam3D(true, {0, 10, 0}, {0.01f, -1, 0.2f}),
        Cam3D(false, {1, 1, 1}, {1, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}),
    };
    const glm::vec3 points[] = {{0, 0, 0}, {1, 2, 3}, {-2, 0.5f, 1}};
    for (std::size_t i = 0; i < std::size(cams); ++i) {
        for (glm::vec3 p : points) {
            SCOPED_TRACE(testing::Message()
                         << "camera " << i << " point " << p.x << "," << p.y << "," << p.z);
            glm::vec3 s = cams[i].WorldToScreen(p);
            // Screen z is the depth along the view, so points at the near plane or closer are left
            // out of the round trip.
            if (s.z <= cams[i].nearClip)
                continue; // behind this camera
            ExpectNear(cams[i].ScreenToWorld(s), p, 1e-3f);
            // The ray through the point's screen position passes through the point.
            Ray ray = cams[i].ScreenPointToRay({s.x, s.y});
            glm::vec3 toP = p - ray.origin;
            EXPECT_NEAR(glm::length(toP - ray.direction * glm::dot(toP, ray.direction)), 0.0f,
                        1e-3f);
            // The distance formula above projects onto the direction without dividing by its
            // length, so it relies on this being 1.
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        }
    }
}

TEST(Camera3D, ProjectsKnownPoints) {
    Camera3D cam; // at the origin looking along +z
    cam.fieldOfView = 90;
    cam.screenSize = {1000, 1000};
    ExpectNear(cam.WorldToScreen({0, 0, 5}), {500, 500, 5}, 1e-3f);
    ExpectNear(cam.WorldToScreen({1, 0, 1}), {1000, 500, 1}, 1e-2f); // right edge at 45 degrees
    // At 90 degrees half the view height equals the depth. At depth 2 a height of 0.5 is a quarter
    // of it, and a quarter of 500 pixels is 125.
    ExpectNear(cam.WorldToScreen({0, 0.5f, 2}), {500, 625, 2}, 1e-2f);

    cam.orthographic = true;
    cam.orthographicSize = 5;
    // Ten units now span 1000 pixels, so one unit is 100 pixels at either depth tested.
    ExpectNear(cam.WorldToScreen({0, 5, 10}), {500, 1000, 10}, 1e-2f);
    ExpectNear(cam.WorldToScreen({-5, -5, 1}), {0, 0, 1}, 1e-2f);
    // The top left pixel maps to (-5, 5). Orthographic rays run parallel to the view and start on
    // the near plane, not at the camera position.
    Ray ray = cam.ScreenPointToRay({0, 1000});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-5f);
    ExpectNear(ray.origin, {-5, 5, cam.nearClip}, 1e-3f);
}

TEST(Camera3D, DegenerateSettingsStayFinite) {
    Camera3D cam;
    // Each setting here could lead to a division by zero or a reversed range: no near distance, a
    // far plane behind it, no opening angle and an empty viewport. The resulting values do not
    // matter as long as they are finite.
    cam.nearClip = 0;
    cam.farClip = -1;
    cam.fieldOfView = 0;
    cam.viewport = {0, 0, 0, 0};
    glm::vec3 s = cam.WorldToScreen({1, 1, 1});
    Ray r = cam.ScreenPointToRay({10, 10});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
    EXPECT_TRUE(std::isfinite(r.direction.x) && std::isfinite(r.origin.x));
}

} // namespace
} // namespace engine::gfx
