// The portrait screen maths the games lay out with, checked against the engine's
// own camera so a field edge drawn from the kit lands on the screen's edge.
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace {

// Checks the screen arithmetic against numbers worked out by hand and then against a real camera.
// The camera size is half the visible height in world units, and the width and pixel scale follow
// from it and the screen's shape. The later tests cover the split into two players' halves, the
// turning of the top player's parts, and the projection of the field's corners to the screen's
// corners.
struct FieldCase {
    float cameraSize;
    glm::vec2 screen;
    glm::vec2 half;
    float unitsPerPixel;
};

// Half the width is the size times width over height, and a pixel is the size over half the pixel
// height. On 1080 by 2400 with size 10 that gives 10 * 1080 / 2400 = 4.5 and 10 / 1200.
TEST(Portrait, FieldHalfAndPixelScaleFollowTheCameraSizeAndTheScreen) {
    const FieldCase cases[] = {
        {8.0f, games::kScreen, {4.5f, 8.0f}, 8.0f / 960.0f},
        {9.6f, games::kScreen, {5.4f, 9.6f}, 0.01f}, // a hundred pixels per unit
        {20.0f, games::kScreen, {11.25f, 20.0f}, 20.0f / 960.0f},
        {10.0f, {1080.0f, 2400.0f}, {4.5f, 10.0f}, 10.0f / 1200.0f}, // a taller phone
        {5.0f, {540.0f, 960.0f}, {2.8125f, 5.0f}, 5.0f / 480.0f},    // the default window
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.cameraSize << " on " << c.screen.x << "x" << c.screen.y);
        const glm::vec2 half = games::FieldHalf(c.cameraSize, c.screen);
        EXPECT_NEAR(half.x, c.half.x, 1e-5f);
        EXPECT_NEAR(half.y, c.half.y, 1e-5f);
        // Exact comparison works here because doubling a float loses nothing.
        EXPECT_EQ(games::FieldSize(c.cameraSize, c.screen), 2.0f * half);
        EXPECT_NEAR(games::UnitsPerPixel(c.cameraSize, c.screen), c.unitsPerPixel, 1e-7f);
    }
}

// The halves share the edge at half the height, and a point on it must belong to one player. With
// a height of 960, y = 479.5 is the bottom player's and y = 480 is the top player's.
TEST(Portrait, TheHalvesTileTheScreenAndTheMiddleLineIsTheTopPlayers) {
    for (glm::vec2 screen : {games::kScreen, glm::vec2(540.0f, 960.0f)}) {
        SCOPED_TRACE(screen.y);
        const games::ScreenHalf bottom = games::HalfOfScreen(false, screen);
        const games::ScreenHalf top = games::HalfOfScreen(true, screen);
        EXPECT_EQ(bottom.min, glm::vec2(0.0f));
        EXPECT_EQ(bottom.max, glm::vec2(screen.x, screen.y / 2));
        EXPECT_EQ(top.min, glm::vec2(0.0f, screen.y / 2));
        EXPECT_EQ(top.max, screen);
        const struct {
            float y;
            bool top;
        } points[] = {
            {0.0f, false}, {screen.y / 2 - 0.5f, false}, {screen.y / 2, true}, {screen.y, true}};
        for (const auto& p : points)
            EXPECT_EQ(games::InTopHalf({screen.x / 2, p.y}, screen), p.top) << "y " << p.y;
    }
    EXPECT_EQ(games::SideSign(false), -1.0f);
    EXPECT_EQ(games::SideSign(true), 1.0f);
}

TEST(Portrait, OnlyTheTopPlayersPartsAreTurnedAndTheyFaceDownTheScreen) {
    engine::World world;
    engine::Object* bottom = world.CreateObject("Bottom");
    engine::Object* top = world.CreateObject("Top");
    games::FacePlayer(*bottom, false);
    games::FacePlayer(*top, true);
    // The direction of up is compared with a tolerance, as a rotation by half a turn is not exact
    // in floats.
    EXPECT_NEAR(bottom->transform().up().y, 1.0f, 1e-5f);
    EXPECT_NEAR(top->transform().up().y, -1.0f, 1e-5f);
    EXPECT_NEAR(top->transform().up().x, 0.0f, 1e-5f);
}

TEST(CameraKit, TheMainCameraShowsTheKitsFieldCornerToCorner) {
    engine::World world;
    engine::Object* root = world.CreateObject("Game");
    const glm::vec4 background{0.1f, 0.2f, 0.3f, 1.0f};
    engine::Camera* camera = games::AddMainCamera(world, *root, 9.6f, background);
    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(engine::Camera::Main(world), camera);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->backgroundColor, background);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -games::kCameraDistance);
    const glm::vec2 screen = engine::Camera::ScreenSize();
    // Uses the engine's current screen size rather than a fixed one, so the corners match whatever
    // size is set. The tolerance below is a hundredth of a pixel.
    const glm::vec2 half = games::FieldHalf(9.6f, screen);
    const glm::vec3 topRight = camera->WorldToScreenPoint({half, 0.0f});
    const glm::vec3 bottomLeft = camera->WorldToScreenPoint({-half, 0.0f});
    EXPECT_NEAR(topRight.x, screen.x, 0.01f);
    EXPECT_NEAR(topRight.y, screen.y, 0.01f);
    EXPECT_NEAR(bottomLeft.x, 0.0f, 0.01f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 0.01f);
}

} // namespace
