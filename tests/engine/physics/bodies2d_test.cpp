// 2D bodies: write-back to transforms, moves, constraints, mass and forces,
// sleeping, joints and determinism.
#include "physics2d_fixture.h"

#include "engine/log/log.h"

#include <cstring>
#include <functional>

using namespace engine;
using namespace physics_test;

namespace {

TEST_F(Physics2DTest, DynamicBodyWritesPositionAndRotationBackKeepingZ) {
    Object* o = Ball("ball", {1, 2}, 0.5f, Body::Dynamic);
    // The body only knows x and y, so a z of 3 shows whether the write-back overwrites the depth
    // of the transform.
    o->transform().setPosition({1, 2, 3});
    // Any angular drag would slow the spin and leave the turn short of 90 degrees after one
    // second.
    Rb(o)->setAngularDrag(0);
    Rb(o)->setAngularVelocity(90);
    Steps(50); // one second
    // With n = 50 and dt = 0.02 the drop is 9.81 * 0.0004 * 1275 = 5.003, so y ends near -3.003.
    // The continuous formula g t^2 / 2 gives 4.905, which is far outside the tolerance.
    const glm::vec3 p = o->transform().position();
    // Semi-implicit Euler: y = -g dt^2 n(n+1)/2.
    EXPECT_NEAR(p.y, 2 - 9.81f * 0.0004f * 50 * 51 / 2, 1e-3f);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_NEAR(o->transform().eulerAngles().z, 90, 0.01f);
    EXPECT_NEAR(Rb(o)->rotation(), 90, 0.01f);
}

TEST_F(Physics2DTest, GravityAndGravityScale) {
    Object* a = Ball("a", {0, 0}, 0.5f, Body::Dynamic);
    Object* b = Ball("b", {5, 0}, 0.5f, Body::Dynamic);
    Object* c = Ball("c", {10, 0}, 0.5f, Body::Dynamic);
    Rb(b)->setGravityScale(0);
    Rb(c)->setGravityScale(-1);
    // Set through the static interface after the bodies exist, so the change has to reach the
    // running scene. Ten steps are 0.2 s, which gives a fall speed of 39.24 * 0.2 = 7.848, and the
    // same speed upwards for scale -1.
    Physics2D::setGravity({0, -39.24f});
    EXPECT_EQ(Physics2D::gravity(), glm::vec2(0, -39.24f));
    Steps(10);
    EXPECT_NEAR(Rb(a)->velocity().y, -39.24f * 0.2f, 1e-3f);
    EXPECT_EQ(Rb(b)->velocity().y, 0);
    EXPECT_NEAR(Rb(c)->velocity().y, 39.24f * 0.2f, 1e-3f);
}

TEST_F(Physics2DTest, KinematicMovePositionArrivesInOneStepThenStops) {
    Object* paddle = Box("paddle", {0, 0}, {1, 0.2f}, Body::Kinematic);
    Rb(paddle)->MovePosition({1, 2});
    Rb(paddle)->MoveRotation(45);
    Steps(1);
    EXPECT_NEAR(glm::length(Pos(paddle) - glm::vec2(1, 2)), 0, 1e-5f);
    EXPECT_NEAR(paddle->transform().eulerAngles().z, 45, 1e-3f);
    // The move must leave no speed behind, or the five further steps would carry the paddle past
    // its target.
    EXPECT_EQ(Rb(paddle)->velocity(), glm::vec2(0));
    EXPECT_EQ(Rb(paddle)->angularVelocity(), 0);
    Steps(5);
    EXPECT_NEAR(glm::length(Pos(paddle) - glm::vec2(1, 2)), 0, 1e-5f);
}

TEST_F(Physics2DTest, KinematicMovePushesDynamicBodiesInItsWay) {
    phys.scene().setGravity({0, 0});
    Object* paddle = Box("paddle", {0, 0}, {0.5f, 2}, Body::Kinematic);
    Object* puck = Ball("puck", {1, 0}, 0.25f, Body::Dynamic);
    for (int i = 1; i <= 10; ++i) {
        // Steps of 0.1 every 0.02 s amount to 5 units per second. The paddle's right face starts
        // at 0.25, meets the puck's left edge at 0.75 on the fifth move and ends at 1.25. The puck
        // must be pushed and pick up speed, not just be overlapped.
        Rb(paddle)->MovePosition({0.1f * static_cast<float>(i), 0});
        Steps(1);
    }
    EXPECT_GT(Pos(puck).x, 1.2f);
    EXPECT_GT(Rb(puck)->velocity().x, 1.0f);
}

TEST_F(Physics2DTest, TransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    phys.scene().setGravity({0, 0});
    Object* o = Ball("ball", {0, 0}, 0.5f, Body::Dynamic);
    Rb(o)->setVelocity({1, 0});
    Steps(5);
    o->transform().setPosition({10, 10, 0});
    Steps(1);
    // The new position is taken up before the step, and the kept velocity then adds 1 * 0.02. A
    // lost velocity would leave x at 10, and an ignored teleport would leave it near 0.1.
    EXPECT_NEAR(Pos(o).x, 10.02f, 1e-4f);
    EXPECT_NEAR(Pos(o).y, 10.0f, 1e-4f);
    // Unlike a move of the transform, which the scene picks up in a step, this setter shows in the
    // transform without one.
    Rb(o)->setPosition({-3, 0});
    EXPECT_EQ(Pos(o), glm::vec2(-3, 0)); // at once
}

TEST_F(Physics2DTest, ConstraintsFreezeAxesAndRotation) {
    phys.scene().setGravity({0, 0});
    Object* o = Box("box", {0, 0}, {1, 1}, Body::Dynamic);
    Rb(o)->setConstraints(RigidbodyConstraints2D::FreezePositionX |
                          RigidbodyConstraints2D::FreezeRotation);
    Rb(o)->setVelocity({5, 5});
    Rb(o)->AddTorque(100);
    Steps(10);
    // The frozen axes are compared exactly, since even a tiny drift would mean that the solver
    // still moves them. The free axis covers 5 * 0.2 s = 1.
    EXPECT_EQ(Pos(o).x, 0);
    EXPECT_NEAR(Pos(o).y, 1, 1e-4f);
    EXPECT_EQ(Rb(o)->rotation(), 0);
    EXPECT_TRUE(Rb(o)->freezeRotation());
}

TEST_F(Physics2DTest, MassForcesAndImpulses) {
    phys.scene().setGravity({0, 0});
    Object* big = Box("big", {0, 0}, {3, 3}, Body::Dynamic);
    Object* dense = Box("dense", {10, 0}, {1, 1}, Body::Dynamic);
    Rb(big)->setMass(2);
    EXPECT_FLOAT_EQ(Rb(big)->mass(), 2); // independent of the collider's size
    dense->GetComponent<Collider2D>()->setDensity(3);
    Rb(dense)->setUseAutoMass(true);
    // Automatic mass is area times density, here 1 * 1 * 3.
    EXPECT_NEAR(Rb(dense)->mass(), 3, 1e-4f);
    Rb(big)->AddForce({2, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once by impulse / mass = 2 / 2, so no step is needed
    // before the check. A plain force, as used next, acts only over the following step.
    EXPECT_NEAR(Rb(big)->velocity().x, 1, 1e-5f);
    Rb(dense)->AddForce({30, 0});
    Steps(1);
    EXPECT_NEAR(Rb(dense)->velocity().x, 30.0f / 3 * 0.02f, 1e-5f);
    // An off-centre push spins the body.
    Rb(big)->AddForceAtPosition({0, 1}, {1, 0}, ForceMode2D::Impulse);
    // The body has drifted to x = 0.02 by now, so the upward push at x = 1 has an arm of about
    // 0.98 and turns it counter-clockwise, which is positive.
    EXPECT_GT(Rb(big)->angularVelocity(), 0);
}

TEST_F(Physics2DTest, SleepWakeAndSimulated) {
    Box("floor", {0, -1}, {10, 1}, Body::None);
    Object* o = Ball("ball", {0, 3}, 0.5f, Body::Dynamic);
    // Put to sleep before the first step, so gravity has had no chance to move the ball and the
    // exact comparison with 3 holds.
    Rb(o)->Sleep();
    EXPECT_TRUE(Rb(o)->IsSleeping());
    Steps(5);
    EXPECT_EQ(Pos(o).y, 3); // asleep: no fall
    Rb(o)->WakeUp();
    Steps(5);
    EXPECT_LT(Pos(o).y, 3);
    Rb(o)->setSimulated(false);
    const float y = Pos(o).y;
    Steps(5);
    EXPECT_EQ(Pos(o).y, y);
    // A body that is not simulated also vanishes from queries, even though its transform still
    // stands at this point.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, y}));
    Rb(o)->setSimulated(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, y}));
}

TEST_F(Physics2DTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
    Object* o = Make("late", {0, 5}, Body::None);
    o->AddComponent<CircleCollider2D>();
    EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    auto* rb = o->AddComponent<Rigidbody2D>();
    EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    // The collider has to join the new body. A count of 2 would mean that something made for the
    // bodiless collider was left behind.
    EXPECT_EQ(phys.scene().bodyCount(), 1);
    Steps(5);
    EXPECT_LT(Pos(o).y, 5);
    world.Destroy(rb);
    // The step lets the destruction take effect. The query then looks where the object had fallen
    // to, so a collider put back at its starting height would be missed.
    Steps(1); // the collider stays, static again
    EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPoint(Pos(o)));
}

TEST_F(Physics2DTest, BadValuesAreLoggedAndSafeDefaultsKept) {
    LogCapture logs;
    Object* o = Ball("ball", {0, 0}, 0.5f, Body::Dynamic);
    // This and the next four bad calls should each log a warning, which is where the count of 5
    // below comes from. The infinite position is reported separately, as an error.
    Rb(o)->setVelocity({NAN, 0});
    Rb(o)->setMass(-1);
    Rb(o)->setLinearDrag(-2);
    o->GetComponent<CircleCollider2D>()->setRadius(-3);
    o->AddComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}});
    o->transform().setPosition({INFINITY, 0, 0});
    Steps(3);
    EXPECT_TRUE(std::isfinite(Pos(o).x));
    EXPECT_EQ(Rb(o)->linearDrag(), 0);
    // A negative mass ends up at a tiny positive value rather than zero, so dividing by it stays
    // finite. The refused radius leaves the 0.5 the ball was made with.
    EXPECT_FLOAT_EQ(Rb(o)->mass(), 1e-4f);
    EXPECT_FLOAT_EQ(o->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_GE(logs.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "non-finite transform"));
}

// ---- joints ------------------------------------------------------------------------

struct JointCase {
    // Goes into the failure trace, so a failing check names its row.
    const char* name;
    std::function<Object*(Scene2D&)> build; // returns the moving body
    // Each step is 0.02 s, so 50 steps are one second of joint motion.
    int steps;
    std::function<void(Object*)> check;
};

TEST_F(Physics2DTest, JointTable) {
    const JointCase cases[] = {
        {"hinge motor turns the body",
         [](Scene2D& t) {
             Object* o = t.Box("flipper", {0, 0}, {2, 0.2f}, Body::Dynamic);
             Rb(o)->setGravityScale(0);
             auto* h = o->AddComponent<HingeJoint2D>();
             // The motor turns at 90 degrees per second, so one second gives the 90 degrees
             // checked below. No anchor is set, and the centre is expected to stay in place while
             // the box turns.
             h->setMotor({90, 10000});
             h->setUseMotor(true);
             return o;
         },
         50,
         [](Object* o) {
             EXPECT_NEAR(o->GetComponent<HingeJoint2D>()->jointAngle(), 90, 2);
             EXPECT_NEAR(glm::length(Pos(o)), 0, 1e-3f);
         }},
        {"hinge limits stop the swing",
         [](Scene2D& t) {
             Object* o = t.Box("pendulum", {1, 0}, {2, 0.2f}, Body::Dynamic);
             auto* h = o->AddComponent<HingeJoint2D>();
             // The box is 2 wide and centred at x = 1, so this anchor puts the pivot at its left
             // end, at the world origin. Gravity then swings it clockwise, towards the negative
             // limit.
             h->setAnchor({-1, 0});
             h->setLimits({-20, 20});
             h->setUseLimits(true);
             return o;
         },
         100,
         [](Object* o) { EXPECT_NEAR(o->GetComponent<HingeJoint2D>()->jointAngle(), -20, 1); }},
        {"distance joint holds the length",
         [](Scene2D& t) {
             Object* o = t.Ball("bob", {2, 0}, 0.2f, Body::Dynamic);
             auto* d = o->AddComponent<DistanceJoint2D>();
             // No length is set, so the joint has to take it from the starting gap of 2 between
             // the bob and the origin.
             d->setConnectedAnchor({0, 0});
             return o;
         },
         100, [](Object* o) { EXPECT_NEAR(glm::length(Pos(o)), 2, 0.02f); }},
        {"spring settles below its anchor",
         [](Scene2D& t) {
             Object* o = t.Ball("weight", {0, -1}, 0.2f, Body::Dynamic);
             auto* s = o->AddComponent<SpringJoint2D>();
             s->setConnectedAnchor({0, 0});
             s->setDistance(1);
             s->setFrequency(2);
             // With full damping the weight settles without swinging on. At 2 Hz the stretch at
             // rest is g / (2 pi f)^2 = 9.81 / 157.9, about 0.06, so y should end near -1.06.
             s->setDampingRatio(1);
             return o;
         },
         200,
         [](Object* o) {
             EXPECT_LT(Pos(o).y, -1.02f); // stretched by its weight
             EXPECT_GT(Pos(o).y, -1.5f);
         }},
        {"fixed joint carries the second body",
         [](Scene2D& t) {
             Object* a = t.Box("a", {0, 0}, {1, 1}, Body::Dynamic);
             Object* b = t.Box("b", {2, 0}, {1, 1}, Body::Dynamic);
             Rb(a)->setGravityScale(0);
             Rb(b)->setGravityScale(0);
             b->AddComponent<FixedJoint2D>()->setConnectedBody(Rb(a));
             // Only the first box gets a speed. Shared between two equal masses it becomes 1.5,
             // which moves both about 0.6 in 20 steps and brings the second box to roughly 2.6.
             // The boxes start 1 apart, so the joint and not a collision does the pulling.
             Rb(a)->setVelocity({3, 0});
             return b;
         },
         20,
         [](Object* b) {
             EXPECT_GT(Pos(b).x, 2.4f); // pulled along at the shared speed
             const glm::vec2 offset = Pos(b) - Pos(b->world().Find("a"));
             EXPECT_NEAR(offset.x, 2, 0.01f);
             EXPECT_NEAR(offset.y, 0, 0.01f);
         }},
        {"slider keeps to its line and its motor",
         [](Scene2D& t) {
             // Gravity stays on here, so the y check shows that the joint holds the box on its
             // horizontal line. The motor's speed of 1 for one second gives the translation of 1.
             Object* o = t.Box("slider", {0, 0}, {0.5f, 0.5f}, Body::Dynamic);
             auto* s = o->AddComponent<SliderJoint2D>();
             s->setMotor({1, 1000});
             s->setUseMotor(true);
             return o;
         },
         50,
         [](Object* o) {
             EXPECT_NEAR(Pos(o).y, 0, 0.01f);
             EXPECT_NEAR(o->GetComponent<SliderJoint2D>()->jointTranslation(), 1, 0.05f);
         }},
        {"target joint drags the body to the target",
         [](Scene2D& t) {
             Object* o = t.Ball("dragged", {0, 0}, 0.3f, Body::Dynamic);
             // With gravity off the joint alone moves the ball, so any remaining distance after 3
             // s comes from the joint.
             Rb(o)->setGravityScale(0);
             auto* tj = o->AddComponent<TargetJoint2D>();
             tj->setTarget({3, 1});
             return o;
         },
         150, [](Object* o) { EXPECT_NEAR(glm::length(Pos(o) - glm::vec2(3, 1)), 0, 0.05f); }},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps bodies and joints of one case out of the next.
        Scene2D t;
        Object* o = c.build(t);
        t.Steps(c.steps);
        // Asked through the base type, so one line covers all the joint kinds in the table.
        EXPECT_TRUE(o->GetComponent<Joint2D>()->isActive());
        c.check(o);
    }
}

TEST_F(Physics2DTest, JointWaitsForItsBodyAndSurvivesItsConnectedBody) {
    Object* o = Make("late", {0, 0}, Body::None);
    o->AddComponent<CircleCollider2D>();
    auto* h = o->AddComponent<HingeJoint2D>();
    EXPECT_FALSE(h->isActive()); // no body yet
    o->AddComponent<Rigidbody2D>();
    Steps(1);
    EXPECT_TRUE(h->isActive());
    Object* anchor = Ball("anchor", {0, 2}, 0.2f, Body::Static);
    // Changing the connected body of a live joint must leave it active after the next step.
    h->setConnectedBody(Rb(anchor));
    Steps(1);
    EXPECT_TRUE(h->isActive());
    world.Destroy(anchor);
    // Box2D destroys the joints attached to a body along with it, so staying active means the
    // joint has been set up again without the lost body.
    Steps(2); // connected body gone: the joint holds on to the world instead
    EXPECT_TRUE(h->isActive());
    EXPECT_EQ(h->connectedBody(), nullptr);
}

// ---- determinism ---------------------------------------------------------------------

std::uint64_t RunScene(float kick) {
    // Runs a fixed scene for 600 steps and folds the final position and angle of each ball into
    // one number. There is no random source: kick is the only thing that varies between calls.
    Scene2D t;
    t.Box("floor", {0, -5}, {20, 1}, Body::None);
    t.Box("left", {-10, 0}, {1, 20}, Body::None);
    t.Box("right", {10, 0}, {1, 20}, Body::None);
    std::vector<Object*> balls;
    // Balls start 0.8 apart with a radius of 0.3, so none overlap at first. The mixed heights and
    // speeds then make them collide with each other, where a change in solving order would show.
    for (int i = 0; i < 20; ++i) {
        Object* b = t.Ball("b", {-8.0f + 0.8f * static_cast<float>(i), static_cast<float>(i % 5)},
                           0.3f, Body::Dynamic);
        b->GetComponent<Collider2D>()->setSharedMaterial({0.3f, 0.6f});
        Scene2D::Rb(b)->setVelocity({static_cast<float>(i % 7) - 3, 2});
        balls.push_back(b);
    }
    std::uint64_t h = 1469598103934665603ull;
    for (int step = 0; step < 600; ++step) {
        // Kicks balls 0 to 11 in turn, at steps 0, 50 and so on up to 550, so the index stays
        // below 20. The kicks also keep disturbing the pile after the first landings.
        if (step % 50 == 0)
            Scene2D::Rb(balls[static_cast<size_t>(step / 50)])
                ->AddForce({kick, 10}, ForceMode2D::Impulse);
        t.Steps(1);
    }
    for (Object* b : balls) {
        const glm::vec3 p = b->transform().position();
        for (float v : {p.x, p.y, b->transform().eulerAngles().z}) {
            std::uint32_t bits;
            // Hashes the raw bits and not a rounded value, so a difference in the last bit of a
            // float counts. The copy avoids reading a float through an integer pointer.
            std::memcpy(&bits, &v, sizeof bits);
            // The multiplication wraps, which is well defined for unsigned values, and makes the
            // result depend on the order of the balls as well as on their state.
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return h;
}

TEST(Physics2DDeterminism, SameSceneAndInputsGiveTheSameStateAfter600Steps) {
    const std::uint64_t a = RunScene(3);
    EXPECT_EQ(a, RunScene(3));
    // Without this a hash that ignored the scene would pass the equality check above.
    EXPECT_NE(a, RunScene(3.5f)); // the hash does see the inputs
}

} // namespace
