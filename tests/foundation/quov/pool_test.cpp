/*
 * Checks an object pool and the component base class with delayed calls, in a World stepped by
 * hand. The pool tests take objects with GenerateObject and give them back with DestroyObject, at
 * once or after a delay, then look at three things: whether an object is active, who its parent is
 * and what its pool item says. Free objects wait inactive under the manager and are reused oldest
 * first, separately for each template. Delays run on scaled game time, so the tests change the
 * clock's scale as well as the number of frames. The last tests cover the manager's single
 * instance and QuovMono's delayed calls and destroy event.
 */
#include "foundation/quov/quov_pooling.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Handle;
using engine::LogCapture;
using engine::Object;
using engine::World;

namespace {

// Counts the engine callbacks a reused object sees.
struct Counter : engine::Component {
    // Awake should run once in an object's life and OnEnable on each activation, so the two counts
    // tell a reused object from a rebuilt one.
    int awakes = 0;
    int enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

// Gives each test a fresh world with two templates, one pool manager and a parent to hand objects
// out to, so no pooled object carries over between tests.
class Pool : public ::testing::Test {
protected:
    void SetUp() override {
        auto build = [](World&, Object& root) { root.AddComponent<Counter>(); };
        world.RegisterTemplate("Ball", build);
        world.RegisterTemplate("BallCopy", build); // same content, another template
        ball = world.GetTemplate("Ball");
        ballCopy = world.GetTemplate("BallCopy");
        pool = world.CreateObject("Pool")->AddComponent<QuovPoolingGameManager>();
        table = world.CreateObject("Table");
        // Away from the world origin, so that a position at the parent's origin differs from one
        // at (0, 0, 0).
        table->transform().setPosition({5, 0, 0});
    }
    // Frames of 0.1 s until `seconds` of unscaled time have passed.
    void Run(float seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame: 4.8 s gives about 48.5 and
        // so 48 frames, even if the product falls just short of 48.
        for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5f); i < n; ++i)
            world.Frame(0.1f);
    }
    static QuovPoolingGameItem* Item(Object* o) { return o->GetComponent<QuovPoolingGameItem>(); }
    // Free means all three at once: inactive, parented to the manager and not marked as used. The
    // object must carry a pool item, since an inactive one under the manager has its item read
    // without a null check.
    bool IsFree(Object* o) const {
        return !o->activeSelf() && o->parent() == &pool->object() && !Item(o)->isUsing;
    }

    World world;
    engine::Template ball, ballCopy;
    // Plain pointers into the world, which owns both objects; they dangle once those are
    // destroyed, as one test below does with the manager.
    QuovPoolingGameManager* pool = nullptr;
    Object* table = nullptr;
};

TEST_F(Pool, HandsOutOldestFreeObjectFirst) {
    Object* a = pool->GenerateObject(ball, table);
    Object* b = pool->GenerateObject(ball, table);
    Object* c = pool->GenerateObject(ball, table);
    // Stops here on a null result, because the loop below dereferences all three.
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c) << "nothing free yet: three new objects";
    for (Object* o : {a, b, c}) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->parent(), table);
        EXPECT_TRUE(Item(o)->isUsing);
    }
    EXPECT_EQ(Item(a)->key, Item(c)->key);
    // Returned in the order a, b, c, so the hand-outs below must repeat that order; a last-in,
    // first-out pool would start with c.
    for (Object* o : {a, b, c})
        pool->DestroyObject(o);
    for (Object* o : {a, b, c})
        EXPECT_TRUE(IsFree(o));
    EXPECT_EQ(pool->GenerateObject(ball, table), a);
    EXPECT_EQ(pool->GenerateObject(ball, table), b);
    EXPECT_EQ(pool->GenerateObject(ball, table), c);
    EXPECT_NE(pool->GenerateObject(ball, table), a) << "the pool grows when all are out";
}

TEST_F(Pool, SecondReturnOfAFreeObjectChangesNothing) {
    Object* a = pool->GenerateObject(ball, table);
    pool->DestroyObject(a);
    // If this call queued the object again, two later requests would both get `a`, and two users
    // would share one object.
    pool->DestroyObject(a);
    EXPECT_TRUE(IsFree(a));
    EXPECT_EQ(pool->GenerateObject(ball, table), a);
    Object* next = pool->GenerateObject(ball, table);
    EXPECT_NE(next, a) << "a was in the pool only once";
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(Pool, DistinctTemplatesHaveSeparatePools) {
    Object* a = pool->GenerateObject(ball, table);
    pool->DestroyObject(a);
    Object* copy = pool->GenerateObject(ballCopy, table);
    EXPECT_NE(copy, a);
    // Both templates use the same build function, so the key has to come from the template and not
    // from its content.
    EXPECT_NE(Item(copy)->key, Item(a)->key);
    EXPECT_TRUE(IsFree(a));
    EXPECT_EQ(pool->GenerateObject(ball, table), a);
}

TEST_F(Pool, ReuseResetsPlacementButKeepsEverythingElse) {
    Object* a = pool->GenerateObject(ball, table);
    EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0)) << "at the parent's origin";
    // Position, rotation and scale are all moved off their defaults, so each reset below is
    // visible. The tag stands for state the pool must leave alone.
    a->transform().setLocalPosition({1, 2, 3});
    a->transform().setLocalEulerAngles({0, 0, 45});
    a->transform().setLocalScale({2, 2, 2});
    a->setTag("Palla");
    pool->DestroyObject(a);

    Object* other = world.CreateObject("Other");
    other->transform().setPosition({0, 7, 0});
    ASSERT_EQ(pool->GenerateObject(ball, other), a);
    EXPECT_EQ(a->parent(), other);
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1));
    EXPECT_NEAR(glm::angle(a->transform().localRotation()), 0.0f, 1e-5f);
    EXPECT_EQ(a->tag(), "Palla") << "reuse resets only the placement";
    auto* counter = a->GetComponent<Counter>();
    // One Awake shows the object was not rebuilt. The two enables are the first hand-out and this
    // reuse.
    EXPECT_EQ(counter->awakes, 1);
    EXPECT_EQ(counter->enables, 2) << "enabled again on every reuse";
}

TEST_F(Pool, PositionFormPlacesNewAndReusedObjectsAndLeavesScale) {
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // The position is in world space: under the table at x = 5 the object must still end at (1, 1,
    // 0), not at (6, 1, 0).
    Object* a = pool->GenerateObject(ball, {1, 1, 0}, turn, table);
    EXPECT_EQ(a->parent(), table);
    EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
    a->transform().setLocalScale({3, 3, 3});
    pool->DestroyObject(a);
    // `glm::quat(1, 0, 0, 0)` takes w first and is the identity, so the quarter turn from the
    // first use has to be gone afterwards.
    ASSERT_EQ(pool->GenerateObject(ball, {-2, 4, 0}, glm::quat(1, 0, 0, 0), table), a);
    EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(-2, 4, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::angle(a->transform().rotation()), 0.0f, 1e-5f);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(3)) << "scale is not touched";
}

TEST_F(Pool, ObjectsNotFromThePoolAreDestroyed) {
    Object* plain = world.CreateObject("plain");
    Object* late = world.CreateObject("late");
    // Handles test false once their object is destroyed. They are taken now, since the plain
    // pointers cannot be used after that.
    auto hp = plain->handle(), hl = late->handle();
    pool->DestroyObject(plain);
    int calls = 0;
    {
        LogCapture log;
        // The callback runs during this call, not when the delay ends, so `calls` is already 1
        // before a frame has passed.
        pool->DestroyObject(late, 1.0f, [&] { ++calls; });
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not made by the pool"));
    }
    EXPECT_EQ(calls, 1);
    world.Frame(0.1f);
    EXPECT_FALSE(hp);
    EXPECT_TRUE(hl);
    // With the frame above this makes 1.1 s, past the delay of 1 s.
    Run(1.0f);
    EXPECT_FALSE(hl);
}

// ---- delayed returns -------------------------------------------------------------

TEST_F(Pool, LaterDelayReplacesEarlierAndCallbacksRunAtCallTime) {
    Object* a = pool->GenerateObject(ball, table);
    int calls = 0;
    pool->DestroyObject(a, 2.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Item(a)->isWaitingForDestroy);
    Run(1.0f);
    // Restarts the wait: the return is now due 5 s from here, 6 s after the first call.
    pool->DestroyObject(a, 5.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    Run(4.8f); // 5.8 s after the first call: the 2 s return was cancelled
    EXPECT_TRUE(a->activeSelf());
    // Now 5.2 s after the second call, so the replacing return has run.
    Run(0.4f);
    EXPECT_TRUE(IsFree(a));
    EXPECT_TRUE(Item(a)->isWaitingForDestroy) << "stays set while free";
    EXPECT_EQ(pool->GenerateObject(ball, table), a);
    EXPECT_FALSE(Item(a)->isWaitingForDestroy);
    EXPECT_EQ(calls, 2);
}

// Each way an object leaves "handed out and waiting" early makes the pending return lapse:
// afterwards the object is handed out again and must stay out past the old deadline.
TEST_F(Pool, PendingReturnLapsesWhenObjectLeavesEarly) {
    // `leave` is a plain function pointer, so the lambdas in the table cannot capture and get the
    // pool and the object as arguments.
    struct Case {
        const char* name;
        void (*leave)(QuovPoolingGameManager&, Object&);
    };
    const Case cases[] = {
        {"returned at once", [](QuovPoolingGameManager& p, Object& o) { p.DestroyObject(&o); }},
        {"hidden by the caller",
         [](QuovPoolingGameManager&, Object& o) {
             // The object ends up active and in use again, so the brief deactivation alone must be
             // enough to cancel the wait.
             o.SetActive(false);
             o.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* a = pool->GenerateObject(ball, table);
        pool->DestroyObject(a, 1.0f);
        Run(0.3f);
        c.leave(*pool, *a);
        // Only the immediate return leaves the object inactive. It is taken out again, so that
        // both cases go on with an active object in use.
        if (!a->activeSelf()) {
            EXPECT_TRUE(IsFree(a)) << "returned at once";
            ASSERT_EQ(pool->GenerateObject(ball, table), a);
        }
        // 2.3 s after the delayed call, well past its deadline of 1 s; a surviving return would
        // have put the object back.
        Run(2.0f);
        EXPECT_TRUE(a->activeSelf());
        EXPECT_TRUE(Item(a)->isUsing);
        EXPECT_EQ(a->parent(), table);
        pool->DestroyObject(a);
        // Leave nothing for the next case: empty the pool of `a`.
        ASSERT_EQ(pool->GenerateObject(ball, table), a);
        // Destroyed while handed out, so the pool keeps no free object and the next case gets a
        // new one.
        world.Destroy(a);
        world.Frame(0.1f);
    }
}

TEST_F(Pool, NothingReturnsWhileTimeIsStopped) {
    Object* a = pool->GenerateObject(ball, table);
    pool->DestroyObject(a, 0.5f);
    world.clock().timeScale = 0;
    // With the scale at 0 these 10 s of frames add nothing to game time, so the delay of 0.5 s has
    // not begun to run down.
    Run(10.0f);
    EXPECT_TRUE(a->activeSelf());
    world.clock().timeScale = 1;
    Run(0.7f);
    EXPECT_TRUE(IsFree(a));
}

TEST_F(Pool, ReturningAParentTakesOnlyItsWaitingPooledChildren) {
    Object* parent = pool->GenerateObject(ball, table);
    Object* waiting = pool->GenerateObject(ball, parent);
    Object* riding = pool->GenerateObject(ballCopy, parent);
    pool->DestroyObject(waiting, 10.0f);
    // No frame runs after the 10 s delay was set, so the waiting child can only go back as part of
    // this call.
    pool->DestroyObject(parent);
    EXPECT_TRUE(IsFree(parent));
    EXPECT_TRUE(IsFree(waiting)) << "returned on its own, under the pool";
    EXPECT_EQ(riding->parent(), parent) << "not waiting: stays inside, inactive with it";
    EXPECT_TRUE(Item(riding)->isUsing);
    EXPECT_FALSE(riding->activeInHierarchy());
    // Oldest free first: the child went back before its parent.
    EXPECT_EQ(pool->GenerateObject(ball, table), waiting);
    EXPECT_EQ(pool->GenerateObject(ball, table), parent);
    EXPECT_TRUE(riding->activeInHierarchy()) << "comes back with its parent";
}

TEST_F(Pool, FreeObjectDestroyedElsewhereIsNotHandedOut) {
    Object* a = pool->GenerateObject(ball, table);
    pool->DestroyObject(a);
    // Destroyed behind the pool's back while it is still listed as free. The next request has to
    // pass over that entry and build a new object.
    world.Destroy(a);
    world.Frame(0.1f);
    Object* next = pool->GenerateObject(ball, table);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(Item(next)->isUsing);
}

// ---- the manager -----------------------------------------------------------------

TEST_F(Pool, FirstManagerWinsAndADestroyedOneCountsAsAbsent) {
    EXPECT_EQ(QuovPoolingGameManager::Instance(), pool);
    auto* second = world.CreateObject("Pool2")->AddComponent<QuovPoolingGameManager>();
    auto hs = second->handleAs<QuovPoolingGameManager>();
    EXPECT_EQ(QuovPoolingGameManager::Instance(), pool);
    // The extra manager is removed by the time this frame ends, while Instance() has kept naming
    // the first one throughout.
    world.Frame(0.1f);
    EXPECT_FALSE(hs);

    Object* free = pool->GenerateObject(ball, table);
    pool->DestroyObject(free);
    int fired = 0;
    pool->destroyEvent.Add([&] { ++fired; });
    auto hf = free->handle();
    // The free object is a child of the manager's object by now, so destroying that one takes it
    // along.
    world.Destroy(&pool->object());
    world.Frame(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(hf) << "free objects go with the manager";
    {
        LogCapture log;
        EXPECT_EQ(QuovPoolingGameManager::Instance(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // A destroyed manager does not block the place: the next one created becomes the instance.
    auto* next = world.CreateObject("Pool3")->AddComponent<QuovPoolingGameManager>();
    EXPECT_EQ(QuovPoolingGameManager::Instance(), next);
}

// ---- QuovMono ----------------------------------------------------------------------

TEST(QuovMono, DoItAfterWaitsScaledTimeAndDiesWithItsOwner) {
    struct Case {
        const char* name;
        void (*interrupt)(World&, QuovMono&); // null: let it run
        bool fires;
    };
    const Case cases[] = {
        {"runs", nullptr, true},
        {"routines stopped", [](World&, QuovMono& m) { m.StopAllRoutines(); }, false},
        {"object deactivated", [](World&, QuovMono& m) { m.object().SetActive(false); }, false},
        {"object destroyed", [](World& w, QuovMono& m) { w.Destroy(&m.object()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto run = [&](float seconds) {
            for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5f); i < n; ++i)
                world.Frame(0.1f);
        };
        auto* mono = world.CreateObject("m")->AddComponent<QuovMono>();
        int fired = 0;
        mono->DoItAfter(1.0f, [&] { ++fired; });
        run(0.4f);
        // At half scale the next 0.6 s of frames add 0.3 s, which gives 0.4 + 0.3 = 0.7 s of game
        // time.
        world.clock().timeScale = 0.5f;
        run(0.6f); // 0.7 s of game time
        EXPECT_EQ(fired, 0);
        // Comes at 0.7 s, before the call is due, so each interruption has a pending call to
        // cancel.
        if (c.interrupt)
            c.interrupt(world, *mono);
        run(0.4f);
        EXPECT_EQ(fired, 0) << "0.9 s of game time";
        // Adds another 0.2 s and reaches 1.1 s of game time, past the delay of 1 s.
        run(0.4f);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        run(2.0f);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << "once";
    }
}

TEST(QuovMono, DestroyEventFiresOnceOnDestroy) {
    World world;
    auto* mono = world.CreateObject("m")->AddComponent<QuovMono>();
    int fired = 0;
    mono->destroyEvent.Add([&] { ++fired; });
    world.Destroy(&mono->object());
    // Destroy only takes effect when a frame runs, so nothing has fired yet.
    EXPECT_EQ(fired, 0);
    world.Frame(0.1f);
    EXPECT_EQ(fired, 1);
    world.Frame(0.1f);
    EXPECT_EQ(fired, 1);
}

} // namespace
