// The shared arcade pieces: the camera shake, the stick input and the ray fan
// that steers the movement bots.
#include "games/arcade/shared/pin_ball_camera.h"
#include "games/arcade/shared/ray_fan.h"
#include "games/arcade/shared/spin_war_input.h"
#include "games/arcade/shared/up_axis.h"
#include "games/arcade/tanks/tanks_camera.h"
#include "games/arcade/tanks/tanks_input.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/make.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Length of one frame at 60 Hz, in seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Folds the z angle into signed degrees, so that a small turn to the right reads as -1 and not
// 359. Exactly 180 stays 180, since only larger values are folded.
float ZAngle(const engine::Transform& t) {
    const float z = t.eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Rounds to whole frames, so 0.2 s is 12 frames. A plain cast could lose one when the division
// lands just under 12.
void RunFor(engine::World& w, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
        w.Frame(kFrame);
}

class CameraShake : public ::testing::Test {
protected:
    // The rest angle is set before the component is added, and one frame runs after the range is
    // set, so the camera has met both before a test shakes it.
    template <class T> T* Camera(float range, float restDegrees = 0.0f) {
        engine::Object* o = world.CreateObject("Camera");
        o->transform().setEulerAngles({0, 0, restDegrees});
        T* c = o->AddComponent<T>();
        c->range = range;
        world.Frame(kFrame);
        return c;
    }
    engine::World world;
};

// The base class leaves the view alone on SideEffect, so the tilt must still be the 12 degrees it
// was given.
TEST_F(CameraShake, ThePlainCameraIgnoresHits) {
    PinBallCamera* cam = Camera<PinBallCamera>(1.0f, 12.0f);
    EXPECT_EQ(PinBallCamera::Instance(), cam);
    cam->SideEffect();
    RunFor(world, 0.2f);
    EXPECT_FLOAT_EQ(ZAngle(cam->transform()), 12.0f);
}

// With range 4 one step is 0.25 * 4 = 1 degree, positive for left and negative for right. The
// angle is read straight after the call, so the first step has to be taken inside it and not in
// the next frame.
TEST_F(CameraShake, OneStepIsAQuarterDegreeTimesTheRange) {
    PinBallCamera* cam = Camera<PinBallCamera>(4.0f);
    cam->LeftSideEffect();
    EXPECT_NEAR(ZAngle(cam->transform()), 1.0f, 1e-4f);
    // One frame of 0.035 s is long enough to finish the rocking. The right shake then starts from
    // 0, so its -1 is not mixed with what is left of the left one.
    world.Frame(0.035f);
    EXPECT_NEAR(ZAngle(cam->transform()), 0.0f, 1e-4f);
    cam->RightSideEffect();
    EXPECT_NEAR(ZAngle(cam->transform()), -1.0f, 1e-4f);
}

// A shake that took the current angle as its rest angle would pass here only if it started at 30.
// The second rocking begins while the first is still under way, so such a camera would stay
// tilted.
TEST_F(CameraShake, OverlappingShakesEndExactlyAtTheRestAngle) {
    for (bool tanks : {false, true}) {
        SCOPED_TRACE(tanks ? "tanks camera, found as the base" : "two rockings 0.01 s apart");
        PinBallCamera* cam = tanks ? static_cast<PinBallCamera*>(Camera<TanksCamera>(3.0f, 30.0f))
                                   : Camera<PinBallCamera>(3.0f, 30.0f);
        if (tanks) {
            ASSERT_EQ(PinBallCamera::Instance(), cam);
            // Called through the base pointer: the rocking measured below shows that the tanks
            // camera's own reaction is reached, because the plain camera does not move on this
            // call.
            PinBallCamera::Instance()->SideEffect();
        } else {
            cam->LeftSideEffect();
            world.Frame(0.01f);
            cam->RightSideEffect();
        }
        // Tracks the largest tilt away from 30 over 0.3 s. Without it a camera that never moved
        // would also pass the check of the final angle.
        float widest = 0;
        for (int i = 0; i < 30; ++i) {
            world.Frame(0.01f);
            widest = std::max(widest, std::abs(ZAngle(cam->transform()) - 30.0f));
        }
        EXPECT_GT(widest, 0.5f) << "it did rock";
        EXPECT_NEAR(ZAngle(cam->transform()), 30.0f, 1e-4f);
        // The fixture's world outlives the pass, so this camera must go before the next one is
        // made and looked up through Instance().
        world.DestroyImmediate(&cam->object());
    }
}

// A stick on a canvas pushed fully up by a finger.
TEST(StickInput, AStickPushedUpReadsOnTheFloorOrOnTheScreenPlane) {
    engine::World world;
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "Canvas");
    engine::ui::Joystick* stick = engine::ui::MakeJoystick(*canvas, "Stick", 300.0f);
    auto* floor = stick->object().AddComponent<SpinWarInput>();
    auto* screen = stick->object().AddComponent<TanksInput>();
    world.Frame(kFrame);
    EXPECT_EQ(floor->GetValueJoystick(), glm::vec3(0.0f)) << "an untouched stick is centred";
    const glm::vec2 c{540.0f, 960.0f};
    // The press gets a frame of its own, so the stick is already held when the move arrives.
    world.input().Push({1, engine::PointerEvent::Down, c});
    world.Frame(kFrame);
    // The drag of 400 goes past the 300 the stick was made with, and the reading is still exactly
    // 1.
    world.input().Push({1, engine::PointerEvent::Move, c + glm::vec2(0, 400)});
    world.Frame(kFrame);
    // The same push (0, 1) comes out as (0, 0, 1) on the floor, where up the screen means +z, and
    // as (0, 1, 0) on the screen plane.
    const glm::vec3 f = floor->GetValueJoystick();
    const glm::vec3 s = screen->GetValueJoystick();
    EXPECT_NEAR(f.x, 0, 1e-4f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.z, 1, 1e-4f);
    EXPECT_NEAR(s.x, 0, 1e-4f);
    EXPECT_NEAR(s.y, 1, 1e-4f);
    EXPECT_NEAR(s.z, 0, 1e-4f);
}

TEST(UpAxis, APieceTurnsAboutZOnlyAndACentredStickLeavesIt) {
    engine::World world;
    engine::Transform& t = world.CreateObject("Piece")->transform();
    struct Case {
        glm::vec2 direction;
        float degrees; // z turn afterwards
    };
    // The rows run in order on one transform. The last two expect -90 only because the row before
    // them turned the piece to the right, so they must stay behind it. The row with length 3 shows
    // that the direction need not be normalised.
    const Case cases[] = {
        {{0, 1}, 0},    {{-1, 0}, 90}, {{0, -3}, 180}, {{1, 0}, -90}, {{0, 0}, -90} /* kept */,
        {{NAN, 1}, -90} /* kept */};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction.x) + "," + std::to_string(c.direction.y));
        arcade::SetUpAxis(t, c.direction);
        // -180 and 180 are the same half turn, and rounding may give either one for the downward
        // row.
        EXPECT_NEAR(ZAngle(t) == -180.0f ? 180.0f : ZAngle(t), c.degrees, 1e-3f);
        // Pointing up at -y could also be reached by a turn about x, which would leave forward at
        // -z and show the piece from behind.
        EXPECT_NEAR(t.forward().z, 1.0f, 1e-5f) << "never flipped out of the plane";
    }
    // Starts from the -90 the table ended on: half of the way to 0 is -45.
    arcade::EaseUpAxis(t, {0, 1}, 0.5f); // half way from right (+x) to up
    EXPECT_NEAR(ZAngle(t), -45.0f, 1e-3f);
}

// The fan from the origin looking up (+y), right along +x, 4 pairs, length 5.
class RayFanSteering : public ::testing::Test {
protected:
    engine::Object* Wall(glm::vec2 center, glm::vec2 size) {
        engine::Object* o = world.CreateObject("Wall");
        o->transform().setPosition({center, 0});
        o->AddComponent<engine::BoxCollider2D>()->setSize(size);
        return o;
    }
    // The size of the result buffer sets the number of pairs, so 8 entries give 4 pairs. The frame
    // has to run first, or the rays would miss walls made just before.
    glm::vec2 Steer(std::size_t entries, glm::vec2 current) {
        world.Frame(kFrame); // colliders into the physics world
        hits.assign(entries, {});
        arcade::RayFan fan;
        fan.length = 5.0f;
        return arcade::SteerByRayFan(fan, hits, current);
    }
    // Expected heading of one ray: b ahead and 0.55 to the side, with -1 for left. Way(0.65, -1)
    // is (-0.55, 0.65) divided by 0.851, about (-0.646, 0.763).
    static glm::vec2 Way(float b, float side) { return glm::normalize(glm::vec2(side * 0.55f, b)); }
    engine::World world;
    // Has to stay below world, because members are built in the order they are declared.
    engine::Physics2D& physics = engine::Physics2D::Of(world);
    std::vector<engine::RaycastHit2D> hits;
};

TEST_F(RayFanSteering, TheWidestFreeRayDecidesTheLeftOneFirst) {
    struct Case {
        const char* name;
        std::vector<std::pair<glm::vec2, glm::vec2>> walls;
        std::size_t entries; // ray results: two per pair
        glm::vec2 expected;
    };
    // Points backwards, which no ray of these cases does, so getting it back proves that the old
    // direction was kept.
    const glm::vec2 keep{0.3f, -0.2f};
    // Five entries are halved to two pairs and the odd one is left over, so the widest ray is the
    // second pair's, with lean 0.85 instead of 0.65.
    const Case cases[] = {
        {"open ground: the widest left ray", {}, 8, Way(0.65f, -1)},
        {"five entries make two pairs", {}, 5, Way(0.85f, -1)},
        {"a wall on the left: the widest right ray",
         {{{-2.5f, 2.0f}, {1.0f, 6.0f}}},
         8,
         Way(0.65f, 1)},
        {"walls close on both sides: straight on",
         {{{-1.2f, 3.0f}, {1.0f, 6.0f}}, {{1.2f, 3.0f}, {1.0f, 6.0f}}},
         8,
         Way(0.95f, -1)},
        {"boxed in: the last direction stays", {{{0, 0}, {3.0f, 3.0f}}}, 8, keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Object*> made;
        for (auto& [center, size] : c.walls)
            made.push_back(Wall(center, size));
        const glm::vec2 got = Steer(c.entries, keep);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        // The cases share one world, so a wall left standing would block the rays of the next
        // case.
        for (engine::Object* o : made)
            world.DestroyImmediate(o);
    }
}

// Lean is the forward share of a ray and drops by 0.1 a pair: 0.95 - 3 * 0.1 = 0.65 for index 3. A
// higher index therefore means a wider ray.
TEST_F(RayFanSteering, PairsLeanFromStraightAheadTowardsTheSide) {
    EXPECT_FLOAT_EQ(arcade::RayFanLean(0), 0.95f);
    EXPECT_FLOAT_EQ(arcade::RayFanLean(3), 0.65f);
    EXPECT_FLOAT_EQ(arcade::RayFanLean(9), 0.05f);
}

} // namespace
