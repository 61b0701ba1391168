// Contact callbacks of the 2D physics: which pairs report, enter/stay/exit counts,
// what a callback sees, and changes made from inside callbacks.
#include "physics2d_fixture.h"

#include "engine/log/log.h"

using namespace engine;
using namespace physics_test;

namespace {

// Moves its object by transform (no body) every fixed step.
struct Pusher : Component {
    // In units per second. At 5, a 0.02 s step shifts the object by 0.1, the same pace the table
    // gives to movers with a body.
    glm::vec2 velocity{0.0f};
    void FixedUpdate() override {
        transform().Translate(glm::vec3(velocity * Time::fixedDeltaTime(), 0));
    }
};

struct ContactCase {
    // Also becomes the suffix of the test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Body::None gives a collider without a Rigidbody2D. Such a mover is driven by Pusher, because
    // there is no velocity to set.
    Body moverBody;
    bool moverTrigger;
    Body targetBody;
    bool targetTrigger;
    bool ignoreLayers;
    // Names the one kind of callback the pair may send. The test also demands that the other kind
    // stays at zero.
    enum Expect { Nothing, Collision, Trigger } expect;
};

// Joins the physics fixture with the table row, so each row runs as its own test in a new scene.
class ContactTable : public Physics2DTest, public ::testing::WithParamInterface<ContactCase> {};

// The ball covers 0.1 per step from x = -3. It touches the box when its centre passes -0.75, after
// about 23 steps, and a ball that passes through is clear at 0.75, about 15 steps later. The 70
// steps leave room for the exit to arrive.
TEST_P(ContactTable, PassThroughReportsOnceEachWayOnBothObjects) {
    const ContactCase& c = GetParam();
    phys.scene().setGravity({0, 0});
    Object* mover = Ball("mover", {-3, 0}, 0.25f, c.moverBody, c.moverTrigger);
    Object* target = Box("target", {0, 0}, {1, 1}, c.targetBody, c.targetTrigger);
    for (Object* o : {mover, target}) {
        auto* col = o->GetComponent<Collider2D>();
        col->setSharedMaterial({0.0f, 1.0f}); // solid pairs bounce apart and so exit
    }
    mover->setLayer(8);
    target->setLayer(9);
    if (c.ignoreLayers)
        phys.scene().IgnoreLayerCollision(8, 9);
    if (c.moverBody == Body::None)
        mover->AddComponent<Pusher>()->velocity = {5, 0};
    else
        Rb(mover)->setVelocity({5, 0});
    auto* rm = mover->AddComponent<Recorder>();
    auto* rt = target->AddComponent<Recorder>();
    long enterFrame = -1, exitFrame = -1;
    for (int i = 0; i < 70; ++i) {
        // Adds trigger and collision counts, so the same loop finds the enter and exit frames
        // whichever kind the row expects. Comparing before and after a single step pins each event
        // to its frame.
        const int before = rm->tEnter + rm->enter, beforeExit = rm->tExit + rm->exit;
        Steps(1);
        if (rm->tEnter + rm->enter > before)
            enterFrame = world.clock().frameCount;
        if (rm->tExit + rm->exit > beforeExit)
            exitFrame = world.clock().frameCount;
    }
    const bool trig = c.expect == ContactCase::Trigger;
    const bool coll = c.expect == ContactCase::Collision;
    // Both objects must hear of the pair exactly once, whichever of them moves or is the trigger.
    for (Recorder* r : {rm, rt}) {
        SCOPED_TRACE(r->name());
        EXPECT_EQ(r->tEnter, trig ? 1 : 0);
        EXPECT_EQ(r->tExit, trig ? 1 : 0);
        EXPECT_EQ(r->enter, coll ? 1 : 0);
        EXPECT_EQ(r->exit, coll ? 1 : 0);
    }
    if (trig) {
        // Each side is handed the collider of the other object, not its own.
        EXPECT_EQ(rm->lastTrigger, target->GetComponent<Collider2D>());
        EXPECT_EQ(rt->lastTrigger, mover->GetComponent<Collider2D>());
        // A stay in every step strictly between enter and exit, none outside.
        ASSERT_GT(exitFrame, enterFrame);
        // For example, an enter in frame 23 and an exit in frame 38 leave 14 stays, in frames 24
        // to 37. The loop below checks that they fall in those frames without gap or repeat.
        EXPECT_EQ(rm->tStay, exitFrame - enterFrame - 1);
        EXPECT_GE(rm->tStay, 10); // the ball needs ~15 steps to cross 1.5 units
        for (size_t i = 0; i < rm->stayFrames.size(); ++i)
            EXPECT_EQ(rm->stayFrames[i], enterFrame + 1 + static_cast<long>(i));
        EXPECT_EQ(rt->tStay, rm->tStay);
    }
    if (coll) {
        EXPECT_EQ(rm->lastEnter.collider, target->GetComponent<Collider2D>());
        // From the receiver's view, collider is the other object's and otherCollider is its own.
        // The same holds for rigidbody and otherRigidbody.
        EXPECT_EQ(rm->lastEnter.otherCollider, mover->GetComponent<Collider2D>());
        EXPECT_EQ(rm->lastEnter.gameObject(), target);
        EXPECT_EQ(rt->lastEnter.gameObject(), mover);
        EXPECT_EQ(rm->lastEnter.rigidbody, Rb(target));
        EXPECT_EQ(rm->lastEnter.otherRigidbody, Rb(mover));
        // Stops the test here if there is no contact point, because the lines below read the first
        // one.
        ASSERT_GT(rm->lastEnter.contactCount, 0);
        // Normals point at the receiver: the mover came from the left.
        EXPECT_LT(rm->lastEnter.GetContact(0).normal.x, -0.9f);
        EXPECT_GT(rt->lastEnter.GetContact(0).normal.x, 0.9f);
        // Incoming minus own velocity, taken before the bounce.
        EXPECT_NEAR(rm->lastEnter.relativeVelocity.x, -5.0f, 0.3f);
        // The mover sees 0 - 5 = -5 and the target sees 5 - 0 = 5. A full bounce reverses the
        // relative velocity, so values taken after it would have the opposite signs.
        EXPECT_NEAR(rt->lastEnter.relativeVelocity.x, 5.0f, 0.3f);
    }
}

// Two solid colliders collide if at least one body is dynamic, and a trigger on either side turns
// the pair into a trigger pair. Box2D makes no contact between two bodies that are not dynamic, so
// the kinematic and bodiless trigger rows depend on the wrapper finding the overlap itself. Two
// solid colliders without a dynamic body report nothing, and ignored layers silence even a
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactTable,
    ::testing::Values(ContactCase{"DynamicDynamic", Body::Dynamic, false, Body::Dynamic, false,
                                  false, ContactCase::Collision},
                      ContactCase{"DynamicStatic", Body::Dynamic, false, Body::None, false, false,
                                  ContactCase::Collision},
                      ContactCase{"DynamicThroughStaticTrigger", Body::Dynamic, false, Body::None,
                                  true, false, ContactCase::Trigger},
                      ContactCase{"DynamicTriggerThroughStatic", Body::Dynamic, true, Body::None,
                                  false, false, ContactCase::Trigger},
                      ContactCase{"KinematicThroughStaticTrigger", Body::Kinematic, false,
                                  Body::None, true, false, ContactCase::Trigger},
                      ContactCase{"KinematicTriggerThroughStatic", Body::Kinematic, true,
                                  Body::Static, false, false, ContactCase::Trigger},
                      ContactCase{"KinematicTriggerThroughKinematicTrigger", Body::Kinematic, true,
                                  Body::Kinematic, true, false, ContactCase::Trigger},
                      ContactCase{"MovedTriggerThroughStaticTrigger", Body::None, true, Body::None,
                                  true, false, ContactCase::Trigger},
                      ContactCase{"KinematicAgainstStaticSolid", Body::Kinematic, false, Body::None,
                                  false, false, ContactCase::Nothing},
                      ContactCase{"IgnoredLayers", Body::Dynamic, false, Body::None, true, true,
                                  ContactCase::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what callbacks see and may do ----------------------------------------------------

struct VelocityProbe : Component {
    glm::vec2 seen{0.0f};
    glm::vec2 relative{0.0f};
    glm::vec2 normal{0.0f};
    int calls = 0;
    // Copies the values while the callback runs, because the body's velocity goes on changing in
    // later steps.
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++calls;
        seen = GetComponent<Rigidbody2D>()->velocity();
        relative = c.relativeVelocity;
        normal = c.GetContact(0).normal;
    }
};

TEST_F(Physics2DTest, CallbackReadsTheVelocityAfterTheBounce) {
    Object* floor = Box("floor", {0, 0}, {10, 1}, Body::None);
    floor->GetComponent<Collider2D>()->setSharedMaterial({0.0f, 1.0f});
    Object* ball = Ball("ball", {0, 3}, 0.25f, Body::Dynamic);
    ball->GetComponent<Collider2D>()->setSharedMaterial({0.0f, 1.0f});
    auto* probe = ball->AddComponent<VelocityProbe>();
    // The ball drops 2.25 to the floor in about 0.68 s, or 34 steps, and lands at roughly 6.6
    // units per second. A second landing would come only after about 2 s, so 60 steps contain
    // exactly one call.
    Steps(60);
    ASSERT_EQ(probe->calls, 1);
    EXPECT_GT(probe->seen.y, 3.0f);     // already going up again
    EXPECT_GT(probe->relative.y, 3.0f); // floor (still) minus ball (falling)
    EXPECT_NEAR(probe->normal.y, 1.0f, 1e-3f);
}

TEST_F(Physics2DTest, DisabledComponentsStillReceiveCallbacks) {
    Box("wall", {0, 0}, {1, 4}, Body::None, true);
    Object* ball = Ball("ball", {-2, 0}, 0.25f, Body::Dynamic);
    phys.scene().setGravity({0, 0});
    Rb(ball)->setVelocity({5, 0});
    auto* rec = ball->AddComponent<Recorder>();
    // Disabling the receiving component must not mute it. Only the state of the collider decides
    // whether a pair reports.
    rec->setEnabled(false);
    Steps(30);
    EXPECT_EQ(rec->tEnter, 1);
}

struct DestroyOther : Component {
    int calls = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++calls;
        // Destroys the other object while the physics is still delivering this contact, the moment
        // at which an immediate removal would leave dangling references.
        world().Destroy(c.gameObject());
    }
};

TEST_F(Physics2DTest, DestroyInsideCallbackIsDeferredAndSendsExit) {
    phys.scene().setGravity({0, 0});
    Object* a = Ball("a", {-1, 0}, 0.25f, Body::Dynamic);
    Object* b = Ball("b", {1, 0}, 0.25f, Body::Dynamic);
    Rb(a)->setVelocity({5, 0});
    auto* killer = a->AddComponent<DestroyOther>();
    // Added after the destroyer, so its own enter has to arrive even though the other object is
    // already marked for removal.
    auto* rec = a->AddComponent<Recorder>();
    auto hb = b->handle();
    Steps(40);
    EXPECT_EQ(killer->calls, 1);
    // The handle turns false once the object is really gone, so the removal is delayed but not
    // lost.
    EXPECT_FALSE(hb);
    EXPECT_EQ(rec->enter, 1);
    EXPECT_EQ(rec->exit, 1);
    EXPECT_EQ(phys.scene().colliderCount(), 1);
}

struct DisableSelf : Component {
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override {
        ++enters;
        // Ends the contacts from inside the enter callback, while events of the same step may
        // still be waiting for delivery.
        GetComponent<Collider2D>()->setEnabled(false);
    }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

TEST_F(Physics2DTest, DisablingAColliderInsideItsCallbackSendsExitAndNoMoreStays) {
    phys.scene().setGravity({0, 0});
    // Two zones entered in the same step: the second pair's queued event must go too.
    Box("zone1", {0, 0.3f}, {1, 0.5f}, Body::None, true);
    Box("zone2", {0, -0.3f}, {1, 0.5f}, Body::None, true);
    // With radius 0.5 and y = 0 the ball lies symmetrically between the zones, so it reaches both
    // in the same step.
    Object* ball = Ball("ball", {-2, 0}, 0.5f, Body::Dynamic);
    Rb(ball)->setVelocity({5, 0});
    auto* d = ball->AddComponent<DisableSelf>();
    auto* rec = world.Find("zone1")->AddComponent<Recorder>();
    Steps(40);
    // Leaves open whether the second zone's enter is still delivered after the collider was
    // switched off. The stays and exits below are fixed either way.
    EXPECT_GE(d->enters, 1);
    EXPECT_EQ(d->stays, 0);
    EXPECT_EQ(d->exits, 2); // one per zone it was touching
    // The zone on the other side must see a matched pair too, not an exit without an enter or the
    // reverse.
    EXPECT_EQ(rec->tEnter, 1);
    EXPECT_EQ(rec->tExit, 1);
}

TEST_F(Physics2DTest, ExitWhenTheOtherColliderGoesWhileTouching) {
    Object* floor = Box("floor", {0, 0}, {10, 1}, Body::None);
    // Starts 0.01 above resting height, so it lands almost at once and has most of the 60 steps to
    // come to rest and fall asleep.
    Object* ball = Ball("ball", {0, 0.76f}, 0.25f, Body::Dynamic);
    auto* rec = ball->AddComponent<Recorder>();
    Steps(60);
    ASSERT_EQ(rec->enter, 1);
    EXPECT_GT(rec->stay, 0);
    // The comparison of stay counts below means something only if the ball really sleeps.
    ASSERT_TRUE(Rb(ball)->IsSleeping()); // resting long enough to sleep
    const int stays = rec->stay;
    Steps(5);
    EXPECT_EQ(rec->stay, stays); // a sleeping pair sends no collision stays
    floor->GetComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(rec->exit, 1); // at once, not at the next step
    Steps(15);
    // The exit was already sent when the collider was disabled, so the following steps must not
    // send it again.
    EXPECT_EQ(rec->exit, 1);
    // A sleeping body would hang in the air. Once woken it falls about 0.47 in 15 steps, from 0.75
    // to near 0.28.
    EXPECT_LT(Pos(ball).y, 0.5f); // woken: nothing holds it any more
}

TEST_F(Physics2DTest, TypeChangeOrResizeWhileTouchingKeepsTheContact) {
    Box("zone", {0, 0}, {4, 4}, Body::None, true);
    Object* ball = Ball("ball", {0, 0}, 0.25f, Body::Dynamic);
    Rb(ball)->setGravityScale(0);
    auto* rec = ball->AddComponent<Recorder>();
    Steps(3);
    ASSERT_EQ(rec->tEnter, 1);
    Rb(ball)->setIsKinematic(true); // now found by the wrapper, not by Box2D
    // Radius 0.4 and scale 1.5 give 0.6, still well inside the zone. The overlap never ends, so
    // replacing the shape or changing how the pair is found must not look like an exit and a new
    // enter.
    ball->GetComponent<CircleCollider2D>()->setRadius(0.4f);
    ball->transform().setLocalScale({1.5f, 1.5f, 1});
    Steps(3);
    EXPECT_EQ(rec->tEnter, 1);
    EXPECT_EQ(rec->tExit, 0);
    // Six steps in all, with the enter in the first, leave one stay for each of the other five.
    // The changes therefore cost no stay and add none.
    EXPECT_EQ(rec->tStay, 5);
}

TEST_F(Physics2DTest, CallbacksReachTheBodyObjectOfAChildCollider) {
    phys.scene().setGravity({0, 0});
    Box("zone", {0, 0}, {1, 1}, Body::None, true);
    Object* car = Make("car", {-3, 0}, Body::Dynamic);
    Object* bumper = world.CreateObject("bumper", car);
    bumper->transform().setLocalPosition({0.5f, 0, 0});
    // The child has a collider but no Rigidbody2D, so it belongs to the car's body and moves with
    // it.
    bumper->AddComponent<CircleCollider2D>()->setRadius(0.2f);
    Rb(car)->setVelocity({5, 0});
    auto* onCar = car->AddComponent<Recorder>();
    auto* onBumper = bumper->AddComponent<Recorder>();
    // The bumper's front edge starts at -2.3 and needs about 18 steps to reach the zone at -0.5,
    // so the enter comes shortly before the end.
    Steps(20);
    EXPECT_EQ(onCar->tEnter, 1);
    EXPECT_EQ(onBumper->tEnter, 1);
    EXPECT_EQ(bumper->GetComponent<Collider2D>()->attachedRigidbody(), Rb(car));
}

struct Thrower : Component {
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Physics2DTest, AThrowingCallbackIsLoggedAndOthersStillRun) {
    LogCapture logs;
    Box("floor", {0, 0}, {10, 1}, Body::None);
    Object* ball = Ball("ball", {0, 1}, 0.25f, Body::Dynamic);
    // Added before the recorder on the same object, so the recorder still being called shows that
    // the exception was caught around a single callback and did not end the delivery.
    ball->AddComponent<Thrower>();
    auto* rec = ball->AddComponent<Recorder>();
    Steps(30);
    EXPECT_EQ(rec->enter, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "OnCollisionEnter2D"));
}

} // namespace
