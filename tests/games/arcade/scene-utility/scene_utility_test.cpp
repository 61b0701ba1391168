// The scene utility components: the camera's dead zone, the upright pull's
// shorter arc, the ragdoll's rules while time is slowed, its colliders ignoring
// each other, the baked line mesh, and the keyboard legs kept out of release.
#include "games/arcade/shared/scene_utility.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

namespace {

// Checks the scene components in a bare engine world, without the shell or a match. The camera and
// balance rules are static functions tested on plain numbers, while the ragdoll, mesh and keyboard
// tests build objects and, where needed, step frames of this length. The ragdoll tests share a
// fixture that removes gravity, so bodies move just from what a component or the test gives them.
// Time scale is global state outside the world, which is why that fixture restores it.
constexpr float kFrame = 1.0f / 60.0f;

TEST(CameraMotorRules, TheTargetWandersInsideTheDeadZoneBeforeTheCameraFollows) {
    struct Case {
        glm::vec2 target;
        glm::vec2 camera; // after one step, from the origin
    } cases[] = {{{0.15f, 0.05f}, {0.0f, 0.0f}}, {{-0.1f, -0.04f}, {0.0f, 0.0f}},
                 {{0.5f, 0.0f}, {0.35f, 0.0f}},  {{-0.5f, 0.0f}, {-0.35f, 0.0f}},
                 {{0.0f, 0.25f}, {0.0f, 0.2f}},  {{1.0f, -1.0f}, {0.85f, -0.95f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        // The camera moves by the part of the offset beyond the dead zone, 0.15 across and 0.05 up
        // or down. A target at (1, -1) therefore gives (0.85, -0.95), and one at exactly 0.15
        // leaves the camera still.
        const glm::vec3 got =
            CameraMotor::Follow({0.0f, 0.0f, 3.0f}, {c.target, 0.0f}, 0.15f, 0.05f);
        EXPECT_NEAR(got.x, c.camera.x, 1e-5f);
        EXPECT_NEAR(got.y, c.camera.y, 1e-5f);
        // Depth goes from 3 to -7 whatever the target's x and y are, even when the camera does not
        // follow.
        EXPECT_EQ(got.z, -7.0f);
    }
}

TEST(BalanceRules, TheBodyTurnsTheShorterWay) {
    struct Case {
        float from, to, t, after;
    } cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 1, 90},
                 {0, 270, 1, -90},     {90, 90, 0.5f, 90}, {0, 100, 2, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Results are not wrapped into 0 to 360. From 350 to 10 the short way is +20, so half of
        // it gives 360; from 0 to 270 it is -90. The factor is capped at 1, so a t of 2 stops at
        // 100 and does not overshoot to 200.
        EXPECT_NEAR(Balance::Pulled(c.from, c.to, c.t), c.after, 1e-3f);
    }
}

class Ragdoll : public ::testing::Test {
protected:
    void SetUp() override {
        w.MakeCurrent();
        engine::Physics2D::Of(w).scene().setGravity({0.0f, 0.0f});
    }
    // Without this a slowed pass would leave its scale behind for the tests that follow.
    void TearDown() override { engine::Time::setTimeScale(1); }
    // Builds a body with a box collider; the position is local, so with a parent it is relative to
    // that parent.
    engine::Rigidbody2D* Body(const char* name, glm::vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = w.CreateObject(name, parent);
        o->transform().setLocalPosition({at, 0.0f});
        auto* b = o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>();
        return b;
    }
    void Run(float seconds) {
        // The division is cut to whole frames, so a run can end slightly short of the time asked
        // for.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i)
            w.Frame(kFrame);
    }
    engine::World w;
};

TEST_F(Ragdoll, SlowedTimeStopsThePullTheStepsAndThePlayerRule) {
    for (float scale : {1.0f, 0.01f}) {
        SCOPED_TRACE(scale);
        engine::Time::setTimeScale(scale);
        engine::Rigidbody2D* torso = Body("Torso", {0, 0});
        // From 350 to a target of 10 the short way leads up through 360, so a correct pull makes
        // the angle grow.
        torso->setRotation(350);
        auto* balance = torso->object().AddComponent<Balance>();
        balance->targetRotation = 10;
        balance->force = 2;
        engine::Rigidbody2D* left = Body("LeftLeg", {-3, 0});
        engine::Rigidbody2D* right = Body("RightLeg", {3, 0});
        auto* legs = w.CreateObject("Legs")->AddComponent<Movement>();
        legs->leftLeg = left->handleAs<engine::Rigidbody2D>();
        legs->rightLeg = right->handleAs<engine::Rigidbody2D>();
        // A fixed push to the right replaces the keyboard, so the legs get the same input at both
        // time scales.
        legs->input = [](float) { return RagdollInput{1, 1, false}; };
        Run(0.5f);
        if (scale == 1.0f) {
            EXPECT_GT(torso->rotation(), 350.0f) << "forward through 0, not back";
            EXPECT_GT(left->velocity().x, 0.0f);
        } else {
            EXPECT_NEAR(torso->rotation(), 350.0f, 1e-3f);
            // Exact zero shows that the step is withheld altogether; one merely scaled down would
            // leave a small speed.
            EXPECT_EQ(left->velocity().x, 0.0f);
            EXPECT_EQ(right->velocity().x, 0.0f);
        }
        // Both passes share the fixture's world, so the first set of bodies must go before the
        // second is placed on the same spots.
        for (engine::Object* o :
             {&torso->object(), &left->object(), &right->object(), &legs->object()})
            w.DestroyImmediate(o);
    }
}

TEST_F(Ragdoll, PartsOfOneRagdollAndPlayersItTouchesStopMeeting) {
    engine::Object* doll = w.CreateObject("Doll");
    engine::Rigidbody2D* arm = Body("Arm", {0, 0}, doll);
    engine::Rigidbody2D* leg = Body("Leg", {0.5f, 0}, doll);
    doll->AddComponent<IgnoreCollision>();
    arm->object().AddComponent<IgnoreCollision>();
    // Above the arm only, clear of the leg.
    engine::Rigidbody2D* player = Body("Player", {-0.7f, 3});
    // The tag marks this body as one the ragdoll should stop colliding with after contact.
    player->object().setTag("Player");
    Run(0.3f);
    auto& scene = engine::Physics2D::Of(w).scene();
    auto* armCol = arm->object().GetComponent<engine::Collider2D>();
    auto* legCol = leg->object().GetComponent<engine::Collider2D>();
    auto* playerCol = player->object().GetComponent<engine::Collider2D>();
    EXPECT_TRUE(scene.GetIgnoreCollision(*armCol, *legCol));
    // The arm and leg overlap from the start and are never pushed apart.
    EXPECT_NEAR(glm::distance(arm->position(), leg->position()), 0.5f, 1e-3f);
    // The player has hung still at a height of 3 without gravity, so the pair has not met and
    // still collides.
    EXPECT_FALSE(scene.GetIgnoreCollision(*armCol, *playerCol));
    player->setVelocity({0.0f, -20.0f});
    Run(0.5f);
    EXPECT_TRUE(scene.GetIgnoreCollision(*armCol, *playerCol)) << "a Player it met";
    // The arm is at height 0, so a player held up by it could not get below -1.
    EXPECT_LT(player->position().y, -1.0f) << "and then passed through";
}

TEST(CreateMeshRules, TheLineBecomesARibbonInItsOwnSpace) {
    engine::World w;
    w.MakeCurrent();
    engine::Object* o = w.CreateObject("Line");
    // The offset is there to be left out: if it were baked in, the first vertex would be at 5.25
    // and not at 0.25.
    o->transform().setLocalPosition({5.0f, 5.0f, 0.0f});
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->startWidth = line->endWidth = 0.5f;
    auto* baker = o->AddComponent<CreateMesh>();
    engine::LogCapture log;
    // With no mesh filter yet the bake returns false and logs a warning, and it succeeds once the
    // filter is added.
    EXPECT_FALSE(baker->CreateMeshFromLineRenderer());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "needs a line renderer and a mesh filter"));
    auto* filter = o->AddComponent<engine::MeshFilter>();
    ASSERT_TRUE(baker->CreateMeshFromLineRenderer());
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(baker->bakedMesh, "lineRendererMesh");
    // Two vertices for each of the three points make 6, and two triangles for each of the two
    // segments make 4.
    EXPECT_EQ(filter->mesh->VertexCount(), 6u);
    EXPECT_EQ(filter->mesh->TriangleCount(), 4u);
    EXPECT_NEAR(filter->mesh->positions[0].y, 0.25f, 1e-5f) << "the object's place left out";
}

TEST(RagdollKeys, TheKeyboardDrivesTheLegsOnlyOutsideARelease) {
    engine::World w;
    w.MakeCurrent();
    // The returned source is empty in a release, so a caller has to test it before calling.
    EXPECT_FALSE(DefaultRagdollInput(true)) << "a release build reads no keys";
    RagdollInputSource keys = DefaultRagdollInput(false);
    ASSERT_TRUE(keys);
    w.input().PushKey(static_cast<int>(engine::KeyCode::RightArrow), true);
    w.input().PushKey(static_cast<int>(engine::KeyCode::Space), true);
    // The pushed keys are read after a frame has taken them in.
    w.Frame(kFrame);
    const RagdollInput in = keys(0.1f);
    EXPECT_EQ(in.rawHorizontal, 1.0f);
    // The smoothed axis climbs by 3 per second, so 0.1 s gives 0.3, while the raw axis jumps
    // straight to 1.
    EXPECT_NEAR(in.horizontal, 0.3f, 1e-5f);
    EXPECT_TRUE(in.jumpDown);
}

} // namespace
