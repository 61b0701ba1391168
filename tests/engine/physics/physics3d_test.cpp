// 3D physics on Bullet: gravity, contacts and their callbacks, queries, materials,
// kinematic moves, constraints and determinism.
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics3d/physics3d.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Solid contacts and triggers have separate counters, so a test can show that one kind came and
// the other did not. The last collision is copied, while the last trigger is a pointer that is
// good only as long as its collider lives.
struct Recorder3 : Component {
    int enter = 0, stay = 0, exit = 0, tEnter = 0, tStay = 0, tExit = 0;
    Collision lastEnter;
    Collider* lastTrigger = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        ++enter;
        lastEnter = c;
    }
    void OnCollisionStay(const Collision&) override { ++stay; }
    void OnCollisionExit(const Collision&) override { ++exit; }
    void OnTriggerEnter(Collider& c) override {
        ++tEnter;
        lastTrigger = &c;
    }
    void OnTriggerStay(Collider&) override { ++tStay; }
    void OnTriggerExit(Collider&) override { ++tExit; }
};

enum class Kind { None, Dynamic, Kinematic };

struct Scene3D {
    World world;
    // Bound to world in its initialiser, so it has to be declared after it.
    Physics3D& phys = Physics3D::Of(world);

    Object* Make(const std::string& name, glm::vec3 pos, Kind kind) {
        Object* o = world.CreateObject(name);
        o->transform().setPosition(pos);
        // Kind::None adds no Rigidbody, which makes a collider added later a static one. The other
        // two kinds differ only in the kinematic flag.
        if (kind != Kind::None)
            o->AddComponent<Rigidbody>()->setIsKinematic(kind == Kind::Kinematic);
        return o;
    }
    Object* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, Kind kind,
                bool trigger = false) {
        Object* o = Make(name, pos, kind);
        auto* c = o->AddComponent<BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return o;
    }
    Object* Ball(const std::string& name, glm::vec3 pos, float r, Kind kind, bool trigger = false) {
        Object* o = Make(name, pos, kind);
        auto* c = o->AddComponent<SphereCollider>();
        c->setRadius(r);
        c->setIsTrigger(trigger);
        return o;
    }
    // Each frame is 0.02 long, so 25 steps are half a second and 50 a full one.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(0.02f);
    }
    static Rigidbody* Rb(Object* o) { return o->GetComponent<Rigidbody>(); }
};

// The test framework creates a new fixture object for each test, so every test starts with an
// empty world.
class Physics3DTest : public ::testing::Test, public Scene3D {};

TEST_F(Physics3DTest, GravityCanBeChangedAtRunTimeAndRestored) {
    Object* ball = Ball("ball", {0, 100, 0}, 0.5f, Kind::Dynamic);
    Object* floater = Ball("floater", {5, 100, 0}, 0.5f, Kind::Dynamic);
    Rb(floater)->setUseGravity(false);
    EXPECT_EQ(Physics3D::gravity(), Physics3D::kDefaultGravity);
    // Half a second at 9.81 gives a speed of 4.905.
    Steps(25);
    EXPECT_NEAR(Rb(ball)->velocity().y, -9.81f * 0.5f, 1e-3f);
    // Four times the default pull. It has to reach the ball that is already falling as well: 4.905
    // + 19.62 = 24.525 after the next 25 steps.
    Physics3D::setGravity({0, -39.24f, 0});
    Object* late = Ball("late", {10, 100, 0}, 0.5f, Kind::Dynamic); // gets the current gravity
    Steps(25);
    EXPECT_NEAR(Rb(ball)->velocity().y, -9.81f * 0.5f - 39.24f * 0.5f, 1e-2f);
    EXPECT_NEAR(Rb(late)->velocity().y, -39.24f * 0.5f, 1e-2f);
    Physics3D::setGravity(Physics3D::kDefaultGravity);
    // Taking the difference from this speed isolates the last half second from the fast fall
    // before it.
    const float before = Rb(ball)->velocity().y;
    Steps(25);
    EXPECT_NEAR(Rb(ball)->velocity().y - before, -9.81f * 0.5f, 1e-2f);
    // The floater has to stay untouched through both gravity changes. No force ever acts on it, so
    // exact comparison is fine.
    EXPECT_EQ(Rb(floater)->velocity(), glm::vec3(0));
    EXPECT_EQ(floater->transform().position().y, 100);
    // Written back to the transform.
    EXPECT_LT(ball->transform().position().y, 90);
}

// One row of the contact table: what moves, what it meets, and which kind of callback both sides
// should get. The unnamed enum is scoped to the struct, so its Collision value does not clash with
// the engine's Collision type outside it.
struct Case3 {
    const char* name;
    Kind mover;
    bool moverTrigger;
    Kind target;
    bool targetTrigger;
    bool ignore;
    enum { Nothing, Collision, Trigger } expect;
};

class Contacts3D : public Physics3DTest, public ::testing::WithParamInterface<Case3> {};

TEST_P(Contacts3D, PassThroughReportsOnceEachWay) {
    const Case3& c = GetParam();
    // Without gravity the mover stays on the x axis and meets the box face on.
    phys.scene().setGravity({0, 0, 0});
    // The ball touches the box while its centre is between x -0.75 and 0.75. At 0.1 per step, 70
    // steps carry it from -3 to about 4 if nothing stops it, so both enter and exit fit into the
    // run.
    Object* mover = Ball("mover", {-3, 0, 0}, 0.25f, c.mover, c.moverTrigger);
    Object* target = Box("target", {0, 0, 0}, {1, 1, 1}, c.target, c.targetTrigger);
    // Full bounce and no friction make a solid pair part again after the hit. A mover that came to
    // rest against the target would never produce the exit that is counted below.
    PhysicMaterial bouncy;
    bouncy.bounciness = 1;
    bouncy.dynamicFriction = 0;
    mover->GetComponent<Collider>()->setSharedMaterial(bouncy);
    target->GetComponent<Collider>()->setSharedMaterial(bouncy);
    // Each object has a layer of its own, so ignoring the pair 8 and 9 affects nothing else.
    mover->setLayer(8);
    target->setLayer(9);
    if (c.ignore)
        phys.scene().IgnoreLayerCollision(8, 9);
    auto* rm = mover->AddComponent<Recorder3>();
    auto* rt = target->AddComponent<Recorder3>();
    for (int i = 0; i < 70; ++i) {
        // A kinematic body needs a new target each step, 0.1 ahead of where it is now. That equals
        // the speed of 5 that a dynamic one is given once and then keeps.
        if (c.mover == Kind::Kinematic)
            Rb(mover)->MovePosition(mover->transform().position() + glm::vec3(0.1f, 0, 0));
        else if (i == 0)
            Rb(mover)->setVelocity({5, 0, 0});
        Steps(1);
    }
    const bool trig = c.expect == Case3::Trigger, coll = c.expect == Case3::Collision;
    // Both partners have to report the same counts, and the kind that is not expected must stay at
    // 0.
    for (Recorder3* r : {rm, rt}) {
        SCOPED_TRACE(r->name());
        EXPECT_EQ(r->tEnter, trig ? 1 : 0);
        EXPECT_EQ(r->tExit, trig ? 1 : 0);
        EXPECT_EQ(r->enter, coll ? 1 : 0);
        EXPECT_EQ(r->exit, coll ? 1 : 0);
    }
    if (trig) {
        // The overlap is 1.5 long, or about 15 steps, so 8 stays is a lenient lower bound.
        EXPECT_GE(rm->tStay, 8);
        EXPECT_EQ(rm->lastTrigger, target->GetComponent<Collider>());
    }
    if (coll) {
        EXPECT_EQ(rm->lastEnter.gameObject(), target);
        EXPECT_EQ(rt->lastEnter.gameObject(), mover);
        EXPECT_EQ(rm->lastEnter.rigidbody, Rb(target));
        ASSERT_GT(rm->lastEnter.contactCount, 0);
        // The normal points towards the object that receives the callback: the mover comes from
        // the left and sees about -1 on x, the target sees about +1.
        EXPECT_LT(rm->lastEnter.GetContact(0).normal.x, -0.9f);
        EXPECT_GT(rt->lastEnter.GetContact(0).normal.x, 0.9f);
        EXPECT_EQ(rm->lastEnter.GetContact(0).thisCollider, mover->GetComponent<Collider>());
        // Relative velocity is the other body's minus one's own, here 0 - 5 = -5.
        EXPECT_NEAR(rm->lastEnter.relativeVelocity.x, -5.0f, 0.3f);
    }
}

// The rows pin the rule that solid contacts need a dynamic body, while triggers also fire for
// kinematic ones, even between two kinematic triggers. The last argument turns each row's name
// into part of the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, Contacts3D,
                         ::testing::Values(Case3{"DynamicDynamic", Kind::Dynamic, false,
                                                 Kind::Dynamic, false, false, Case3::Collision},
                                           Case3{"DynamicStatic", Kind::Dynamic, false, Kind::None,
                                                 false, false, Case3::Collision},
                                           Case3{"DynamicThroughStaticTrigger", Kind::Dynamic,
                                                 false, Kind::None, true, false, Case3::Trigger},
                                           Case3{"KinematicThroughStaticTrigger", Kind::Kinematic,
                                                 false, Kind::None, true, false, Case3::Trigger},
                                           Case3{"KinematicTriggerThroughKinematicTrigger",
                                                 Kind::Kinematic, true, Kind::Kinematic, true,
                                                 false, Case3::Trigger},
                                           Case3{"KinematicAgainstStaticSolid", Kind::Kinematic,
                                                 false, Kind::None, false, false, Case3::Nothing},
                                           Case3{"IgnoredLayers", Kind::Dynamic, false, Kind::None,
                                                 false, true, Case3::Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3DTest, LandingBallSeesUpwardNormalAndExitsWhenTheFloorGoes) {
    Object* floor = world.CreateObject("floor");
    floor->AddComponent<PlaneCollider>();
    Object* ball = Ball("ball", {0, 2, 0}, 0.5f, Kind::Dynamic);
    auto* rec = ball->AddComponent<Recorder3>();
    // The ball falls 1.5 before it touches, which takes about 0.55 seconds or 28 steps and ends at
    // a speed near 5.4. The rest of the 60 steps provides the stays.
    Steps(60);
    ASSERT_EQ(rec->enter, 1);
    EXPECT_GT(rec->stay, 5);
    EXPECT_NEAR(rec->lastEnter.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_GT(rec->lastEnter.relativeVelocity.y, 3.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // The exit has to arrive during the setEnabled call itself, because no step runs before it is
    // checked.
    floor->GetComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(rec->exit, 1);
    // In 0.4 seconds of free fall the ball drops about 0.78, from 0.5 to below zero.
    Steps(20);
    EXPECT_LT(ball->transform().position().y, 0.0f);
}

TEST_F(Physics3DTest, BouncinessCombinesAsAsked) {
    // Where the two modes differ, one outranks the other. The rows show Minimum beating Average,
    // Multiply beating Minimum (0.8 * 0.2 = 0.16) and Maximum beating Multiply.
    struct C {
        PhysicMaterialCombine ma, mb;
        float expect;
    } table[] = {{PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.5f},
                 {PhysicMaterialCombine::Average, PhysicMaterialCombine::Minimum, 0.2f},
                 {PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Minimum, 0.16f},
                 {PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Maximum, 0.8f}};
    for (auto& c : table)
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.8f, c.ma, 0.2f, c.mb), c.expect);

    // A bouncy ball on a dead floor: Average halves it, Maximum keeps it.
    auto peak = [](PhysicMaterialCombine mode) {
        Scene3D s;
        Object* floor = s.Box("floor", {0, -0.5f, 0}, {10, 1, 10}, Kind::None);
        Object* ball = s.Ball("ball", {0, 3, 0}, 0.25f, Kind::Dynamic);
        PhysicMaterial m;
        m.bounciness = 1;
        // Only the ball sets a mode; the floor's material keeps its default one.
        m.bounceCombine = mode;
        ball->GetComponent<Collider>()->setSharedMaterial(m);
        PhysicMaterial dead;
        dead.bounciness = 0;
        floor->GetComponent<Collider>()->setSharedMaterial(dead);
        float best = 0;
        // Heights count only after the first landing, otherwise the start height of 3 would always
        // win. A resting ball has its centre at 0.25, so 0.4 means it is at or near the floor.
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            s.Steps(1);
            const float y = ball->transform().position().y;
            if (y < 0.4f)
                landed = true;
            if (landed)
                best = std::max(best, y);
        }
        return best;
    };
    // With a bounciness of 1 the ball should climb nearly back to 3, and the bound allows for some
    // loss.
    EXPECT_GT(peak(PhysicMaterialCombine::Maximum), 2.3f);
    const float avg = peak(PhysicMaterialCombine::Average);
    // Height goes with the square of the bounciness: half the speed gives a quarter of the 2.75
    // drop, so the centre peaks near 0.25 + 0.69 = 0.94.
    EXPECT_GT(avg, 0.6f);
    EXPECT_LT(avg, 1.4f);
}

TEST_F(Physics3DTest, RaycastTableWithMasksTriggersAndScale) {
    // Along z the ghost covers 2.75 to 3.25, the wall 4.5 to 5.5, the zone 7 to 9 and the scaled
    // ball 11 to 13. The expected distances below follow from these faces.
    Box("wall", {0, 0, 5}, {4, 4, 1}, Kind::None);
    Box("ghost", {0, 0, 3}, {4, 4, 0.5f}, Kind::None)->setLayer(Layers::IgnoreRaycast);
    Ball("zone", {0, 0, 8}, 1, Kind::None, true);
    Object* big = Ball("big", {0, 0, 12}, 0.5f, Kind::Dynamic);
    big->setLayer(9);
    big->transform().setLocalScale(glm::vec3(2));
    // Gravity would pull this dynamic ball off the z axis during the step.
    Rb(big)->setUseGravity(false);
    // The step comes after the scale change, so the queries below meet a ball of radius 1 and not
    // 0.5.
    Steps(1);
    struct RC {
        const char* what;
        Ray ray;
        float dist;
        int mask;
        bool triggers;
        const char* expect;
        float expectDistance;
        glm::vec3 normal;
    };
    const float inf = kInfiniteDistance3D;
    const int def = Layers::DefaultRaycastLayers;
    // Distances are in world units whatever the length of the direction: the ghost row uses (0, 0,
    // 2) and still expects 2.75. With triggers off, the ray from z 6 passes the zone and reaches
    // the big ball at 11, a distance of 5. A ray of length 4 ends before the wall at 4.5, and a
    // zero direction hits nothing.
    const RC cases[] = {
        {"first solid", {{0, 0, 0}, {0, 0, 1}}, inf, def, true, "wall", 4.5f, {0, 0, -1}},
        {"ignore-raycast by mask",
         {{0, 0, 0}, {0, 0, 2}},
         inf,
         Layers::Mask(2),
         true,
         "ghost",
         2.75f,
         {0, 0, -1}},
        {"scaled sphere on layer 9",
         {{0, 0, 0}, {0, 0, 1}},
         inf,
         Layers::Mask(9),
         true,
         "big",
         11.0f,
         {0, 0, -1}},
        {"trigger hit", {{0, 0, 6}, {0, 0, 1}}, inf, def, true, "zone", 1.0f, {0, 0, -1}},
        {"triggers off", {{0, 0, 6}, {0, 0, 1}}, inf, def, false, "big", 5.0f, {0, 0, -1}},
        {"too short", {{0, 0, 0}, {0, 0, 1}}, 4.0f, def, true, "-", 0, {}},
        {"from above", {{0, 10, 5}, {0, -1, 0}}, inf, def, true, "wall", 8.0f, {0, 1, 0}},
        {"zero direction", {{0, 0, 0}, {0, 0, 0}}, inf, def, true, "-", 0, {}},
    };
    for (const RC& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag belongs to the scene and outlasts the query, so each row sets it and it is put
        // back after the loop.
        phys.scene().setQueriesHitTriggers(c.triggers);
        RaycastHit h = Physics3D::Raycast(c.ray, c.dist, c.mask);
        EXPECT_EQ(h ? h.collider->name() : std::string("-"), c.expect);
        // For a row that expects no hit, the distance and normal are only fillers and must not be
        // compared.
        if (!h)
            continue;
        EXPECT_NEAR(h.distance, c.expectDistance, 0.02f);
        EXPECT_NEAR(glm::length(h.normal - c.normal), 0, 1e-3f);
        EXPECT_NEAR(glm::length(h.point - c.ray.GetPoint(h.distance)), 0, 1e-3f);
    }
    phys.scene().setQueriesHitTriggers(true);
    auto all = Physics3D::RaycastAll({{0, 0, 0}, {0, 0, 1}}, inf, Layers::AllLayers);
    std::vector<std::string> names;
    for (auto& h : all)
        names.push_back(h.collider->name());
    // The order is nearest first, not the order of creation, in which the wall came before the
    // ghost.
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "wall", "zone", "big"}));
    EXPECT_EQ(all.back().rigidbody, Rb(big));

    auto overlapNames = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs)
            out.push_back(c->name());
        return out;
    };
    using V = std::vector<std::string>;
    // Overlaps list the wall before the ghost, which is the order of creation and not of distance
    // along z. The default mask here takes in the ghost's layer, unlike DefaultRaycastLayers
    // above.
    EXPECT_EQ(overlapNames(Physics3D::OverlapSphere({0, 0, 4}, 1.0f)), (V{"wall", "ghost"}));
    EXPECT_EQ(overlapNames(Physics3D::OverlapSphere({0, 0, 4}, 1.0f, Layers::Mask(0))), V{"wall"});
    // The sphere reaches z 11.1, just past the scaled ball's front at 11. At its unscaled size the
    // ball would start at 11.5 and be missed.
    EXPECT_EQ(overlapNames(Physics3D::OverlapSphere({0, 0, 10.5f}, 0.6f)), V{"big"});
    EXPECT_EQ(overlapNames(Physics3D::OverlapBox({0, 0, 8}, {0.2f, 0.2f, 0.2f})), V{"zone"});
    EXPECT_TRUE(Physics3D::OverlapSphere({50, 0, 0}, 1).empty());
}

TEST_F(Physics3DTest, KinematicPaddleMovesByMovePositionAndPushesTheBall) {
    phys.scene().setGravity({0, 0, 0});
    Object* paddle = Box("paddle", {0, 0, 0}, {2, 2, 0.2f}, Kind::Kinematic);
    Object* ball = Ball("ball", {0, 0, 1}, 0.25f, Kind::Dynamic);
    // The paddle's front is 0.1 ahead of its centre and the ball's near side is at 0.75, so they
    // meet around the seventh move. The paddle moves at 0.1 / 0.02 = 5 units a second, well above
    // the speed asked of the ball.
    for (int i = 1; i <= 10; ++i) {
        Rb(paddle)->MovePosition({0, 0, 0.1f * static_cast<float>(i)});
        Steps(1);
    }
    EXPECT_NEAR(paddle->transform().position().z, 1.0f, 1e-5f);
    EXPECT_GT(Rb(ball)->velocity().z, 1.0f);
    // A kinematic body also follows its transform.
    paddle->transform().setPosition({3, 0, 0});
    // The new transform reaches the body during a step, so its position is read only afterwards.
    Steps(1);
    EXPECT_NEAR(Rb(paddle)->position().x, 3.0f, 1e-5f);
}

TEST_F(Physics3DTest, ConstraintsForcesAndSleep) {
    phys.scene().setGravity({0, 0, 0});
    Object* o = Box("box", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
    Rb(o)->setMass(2);
    Rb(o)->setConstraints(RigidbodyConstraints::FreezePositionX |
                          RigidbodyConstraints::FreezeRotation);
    // The same impulse goes to x and y, so x staying at 0 is the work of the constraint, while y
    // gets 4 / 2 = 2. The torque is swallowed by the frozen rotation.
    Rb(o)->AddForce({4, 4, 0}, ForceMode::Impulse);
    Rb(o)->AddTorque({0, 10, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(o->transform().position().x, 0);
    EXPECT_NEAR(Rb(o)->velocity().y, 2.0f, 1e-4f); // impulse / mass
    EXPECT_NEAR(glm::length(Rb(o)->angularVelocity()), 0, 1e-6f);
    // VelocityChange leaves mass out and adds a full 1, from 2 to 3. As an impulse it would add
    // only 0.5.
    Rb(o)->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(Rb(o)->velocity().y, 3.0f, 1e-4f);
    // The body was still moving at 3 when put to sleep. Awake, it would rise 0.3 in the next five
    // steps, so the exact match proves that it rests.
    Rb(o)->Sleep();
    EXPECT_TRUE(Rb(o)->IsSleeping());
    const float y = o->transform().position().y;
    Steps(5);
    EXPECT_EQ(o->transform().position().y, y);
}

TEST_F(Physics3DTest, ChildColliderJoinsTheParentBodyAndTriggersRideAlong) {
    Object* car = Make("car", {0, 5, 0}, Kind::Dynamic);
    car->AddComponent<BoxCollider>();
    // The sensor has no Rigidbody of its own, so its collider attaches to the one on its parent.
    Object* sensor = world.CreateObject("sensor", car);
    sensor->transform().setLocalPosition({0, 0, 2});
    auto* s = sensor->AddComponent<SphereCollider>();
    s->setIsTrigger(true);
    EXPECT_EQ(s->attachedRigidbody(), Rb(car));
    Steps(20);
    // The car falls about 0.8 in these steps, and the trigger's bounds have to come down with it
    // and keep their offset of 2 on z.
    EXPECT_NEAR(s->bounds().center.y, car->transform().position().y, 0.05f);
    EXPECT_NEAR(s->bounds().center.z, 2.0f, 1e-3f);
    // Counts one body for car and sensor together, so the child did not get a separate one.
    EXPECT_EQ(phys.scene().bodyCount(), 1);
}

TEST_F(Physics3DTest, ShapesAndBadValues) {
    LogCapture logs;
    Object* o = Make("shapes", {0, 0, 0}, Kind::None);
    // Three bad settings on one object: an unknown axis, a negative radius and two points that
    // enclose nothing. Each has to log a warning, which the count of 3 below relies on.
    o->AddComponent<CapsuleCollider>()->setDirection(7);
    o->AddComponent<CylinderCollider>()->setRadius(-1);
    o->AddComponent<MeshCollider>()->setPoints({{0, 0, 0}, {1, 0, 0}}); // no volume
    Object* hull = Make("hull", {10, 0, 0}, Kind::None);
    hull->AddComponent<MeshCollider>()->setPoints(
        {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}}); // a pyramid
    Steps(1);
    // The tip of the pyramid is at y 2, so a ray from y 5 travels 3.
    EXPECT_NEAR(Physics3D::Raycast({10, 5, 0}, {0, -1, 0}).distance, 3.0f, 0.05f);
    // The capsule stays usable after the refused direction, with its top at y 1: 5 - 1 = 4.
    EXPECT_NEAR(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}).distance, 4.0f, 0.05f); // capsule top
    EXPECT_GE(logs.Count(LogLevel::Warning), 3);
    Object* ball = Ball("ball", {0, 0, 0}, 0.5f, Kind::Dynamic);
    // Neither a NaN velocity nor an infinite position may leave the transform with a non-finite
    // height once the world has stepped.
    Rb(ball)->setVelocity({NAN, 0, 0});
    ball->transform().setPosition({0, INFINITY, 0});
    Steps(2);
    EXPECT_TRUE(std::isfinite(ball->transform().position().y));
}

// Throws two dice in a walled box and folds their final poses into one number. Each call builds
// its own scene, so nothing carries over from one run to the next.
std::uint64_t DiceRun(float push) {
    Scene3D s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10}, Kind::None);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns put the walls on the four sides. Even walls stand at x 5 or -5 and are
        // long in z; odd ones stand at z 5 or -5 and are long in x.
        const float a = static_cast<float>(i) * 1.5707963f;
        s.Box("wall", {5 * std::cos(a), 1, 5 * std::sin(a)},
              {i % 2 ? 10.0f : 1.0f, 2, i % 2 ? 1.0f : 10.0f}, Kind::None);
    }
    std::vector<Object*> dice;
    for (int i = 0; i < 2; ++i) {
        // The dice start at x -0.5 and 0.5 and are 0.5 wide, so there is a gap of 0.5 between them
        // at first.
        Object* d =
            s.Box("die", {static_cast<float>(i) - 0.5f, 2, 0}, {0.5f, 0.5f, 0.5f}, Kind::Dynamic);
        Scene3D::Rb(d)->setMass(10);
        Scene3D::Rb(d)->setDrag(0.2f);
        Scene3D::Rb(d)->setAngularDrag(0.2f);
        PhysicMaterial m;
        m.bounciness = 0.3f;
        d->GetComponent<Collider>()->setSharedMaterial(m);
        // With a mass of 10, a push of 40 gives a starting velocity of (4, 2, 3).
        Scene3D::Rb(d)->AddForce({push, 20, 30}, ForceMode::Impulse);
        Scene3D::Rb(d)->AddTorque({5, 1, 3}, ForceMode::Impulse);
        dice.push_back(d);
    }
    // 600 steps are 12 seconds of simulated time.
    s.Steps(600);
    std::uint64_t h = 1469598103934665603ull;
    for (Object* d : dice) {
        const glm::vec3 p = d->transform().position();
        const glm::quat q = d->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) {
            std::uint32_t bits;
            // The hash takes the raw bits of each float, so a difference in the last bit changes
            // the result, where a comparison with a tolerance would hide it.
            std::memcpy(&bits, &v, sizeof bits);
            // Each value is mixed in before the multiplication, so the result depends on the order
            // of the values as well as on the values.
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return h;
}

TEST(Physics3DDeterminism, SameThrowGivesTheSameDiceAfter600Steps) {
    const std::uint64_t a = DiceRun(40);
    EXPECT_EQ(a, DiceRun(40));
    // A slightly harder push has to change the number. Without this, a hash that ignored the dice
    // would pass the line above.
    EXPECT_NE(a, DiceRun(41));
}

} // namespace
