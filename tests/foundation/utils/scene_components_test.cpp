/*
 * Drives scene components through a World and reads back camera size, transforms, active flags and
 * log lines. Most tests add a component, set its fields and only then run frames, so the settings
 * are in place when its work starts. The World is new for each test, but the screen size belongs
 * to the application and is reset afterwards so that it does not leak into the next test.
 */
#include "foundation/utils/scene_components.h"

#include "engine/app/app_info.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Object;
using engine::World;

namespace {

class SceneComponents : public ::testing::Test {
protected:
    void TearDown() override { engine::Application::Reset(); }
    World world;
};

TEST_F(SceneComponents, AspectFilterPicksTheNearestShape) {
    struct Case {
        const char* what;
        int screenW, screenH;
        std::vector<AspectFilter> filters;
        float size;
    };
    // The filter whose width / height is closest to the screen's wins. 1080 / 2340 = 0.4615 equals
    // 9 / 19.5, while 9 / 16 = 0.5625 is further off. A square screen is 0.5 away from both 1:2
    // and 3:2, and the earlier one stays.
    const Case cases[] = {
        {"tall phone takes 9:19.5", 1080, 2340, {{9, 16, 5}, {9, 19.5f, 6}}, 6},
        {"16:9 phone keeps the first", 1080, 1920, {{9, 16, 5}, {9, 19.5f, 6}}, 5},
        {"a filter without aspect is replaced", 1080, 1920, {{0, 16, 9}, {3, 4, 7}}, 7},
        {"equal distance keeps the earlier", 1000, 1000, {{1, 2, 3}, {3, 2, 4}}, 3},
        {"no filter gives size 0", 1080, 1920, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Application::SetScreenSize(c.screenW, c.screenH);
        Object* o = world.CreateObject("Main Camera");
        auto* cam = o->AddComponent<engine::Camera>();
        cam->orthographic = true;
        auto* fit = o->AddComponent<AspectRaito>();
        fit->filters = c.filters;
        // Capturing starts before the frame, because the size is chosen and logged during it.
        engine::LogCapture log;
        world.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Width: "));
        world.Destroy(o);
    }
    EXPECT_EQ((AspectFilter{9, 16, 5}).ToString(), "Width: 9, Height: 16, Aspect: 0.5625");
}

TEST_F(SceneComponents, PerspectiveCameraMovesBackOnlyOnNarrowScreens) {
    struct Case {
        int w, h;
        // Expected local z. For 1080 by 2340 it is -10 + 0.1385 * 5, about -9.31; screens at or
        // above the reference ratio keep -10.
        float z;
    };
    // Reference 960:1600 = 0.6; 9:19.5 is 0.6 - 0.4615 narrower; 3:4 is wider.
    for (const Case& c : {Case{1080, 2340, -10 + (0.6f - 1080.0f / 2340.0f) * 5},
                          Case{1536, 2048, -10}, Case{960, 1600, -10}}) {
        SCOPED_TRACE(c.w);
        engine::Application::SetScreenSize(c.w, c.h);
        Object* o = world.CreateObject("Cam");
        // The object stays inactive until position and camera are in place. The checks follow
        // SetActive(true) directly, with no frame between, so the adjustment must be done by then.
        o->SetActive(false);
        o->transform().setLocalPosition({1, 2, -10});
        o->AddComponent<engine::Camera>();
        auto* fit = o->AddComponent<CameraAspect3D>();
        o->SetActive(true);
        EXPECT_FLOAT_EQ(fit->startZ, -10);
        EXPECT_NEAR(o->transform().localPosition().z, c.z, 1e-4f);
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, 1);
        EXPECT_FLOAT_EQ(o->transform().localPosition().y, 2);
    }
}

TEST_F(SceneComponents, RandomRotateTurnsAboutItsAxisEitherWay) {
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise);
        Object* o = world.CreateObject("Coin");
        auto* r = o->AddComponent<RandomRotate>();
        r->axis = RandomRotate::Axis::Z;
        // With this flag the assigned speed of 2 is kept. Without it the component draws its own,
        // as the second half of the test shows.
        r->constraitSpeed = true;
        r->_speed = 2;
        r->clockwise = clockwise;
        for (int i = 0; i < 30; ++i)
            world.Frame(1.0f / 60);
        const float z = o->transform().localEulerAngles().z;
        // Euler angles read back between 0 and 360, so a turn of -30 appears as 330 and 360 - 330
        // gives the amount turned.
        const float turned = clockwise ? z : 360 - z;
        // 0.5 * 30 * 2 = 30 degrees, or one degree per frame, so the tolerance allows for one
        // frame more or less.
        EXPECT_NEAR(turned, 30.0f, 1.5f) << "0.5 s at 30 degrees a second, speed 2";
        EXPECT_NEAR(o->transform().localEulerAngles().x, 0, 1e-3f);
        world.Destroy(o);
    }
    auto* drawn = world.CreateObject("Fan")->AddComponent<RandomRotate>();
    drawn->maxSpeed = 3;
    world.Frame(1.0f / 60);
    // The drawn speed has a lower limit of 0.1, so the object does not stand still, and maxSpeed
    // as its upper limit.
    EXPECT_GE(drawn->_speed, 0.1f);
    EXPECT_LE(drawn->_speed, 3.0f);
}

TEST_F(SceneComponents, YoyoHeadsForTheLocalOriginLineAndComesBack) {
    Object* o = world.CreateObject("Balloon");
    o->transform().setLocalPosition({2, 0, 1});
    auto* y = o->AddComponent<TweenMoveYoyo>();
    // Equal delay ends of zero remove the random wait, so the frame counts below map directly to
    // tween time.
    y->minDelay = y->maxDelay = 0;
    // This frame gets the component going. After it, 30 frames reach the middle of the way, 60 the
    // turning point and 120 the start again.
    world.Frame(1.0f / 60);
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    const glm::vec3 mid = o->transform().localPosition();
    EXPECT_LT(mid.x, 2.0f);
    EXPECT_GT(mid.x, 0.0f);
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    EXPECT_NEAR(o->transform().localPosition().x, 0.0f, 0.1f) << "at the top after 1 s";
    // The move also rises: y starts at 0 and must have gained height at the turning point.
    EXPECT_GE(o->transform().localPosition().y, 0.04f);
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0f / 60);
    EXPECT_NEAR(o->transform().localPosition().x, 2.0f, 0.1f) << "and back";
}

TEST_F(SceneComponents, CloseButtonHidesTheButtonsParent) {
    Object* panel = world.CreateObject("Panel");
    Object* close = world.CreateObject("Close", panel);
    auto* button = close->AddComponent<engine::ui::Button>();
    close->AddComponent<CloseButton>();
    // Gives CloseButton a frame to attach itself to the button before the click is sent.
    world.Frame(1.0f / 60);
    button->onClick.Invoke();
    // The parent itself is switched off, not merely the button under it.
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SceneComponents, DebugLoggerReadsItsRotation) {
    Object* o = world.CreateObject("Probe");
    o->transform().setLocalEulerAngles({0, -90, 0});
    auto* d = o->AddComponent<DebugByIbbo>();
    // Opened after the component is added and with no frame run, so the five lines counted below
    // come from the two calls alone.
    engine::LogCapture log;
    d->OnClick_Show_Btn();
    d->TestVectorTransform();
    // -90 is shifted by a full turn to 270; Show holds the same angle in radians, about 4.712.
    EXPECT_NEAR(d->eulerAngles.y, 270.0f, 1e-3f) << "made positive";
    EXPECT_NEAR(d->Show.y, glm::radians(270.0f), 1e-4f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 5);
}

} // namespace
