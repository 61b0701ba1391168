/*
 * Checks when a World calls its components back, and what happens to objects created, destroyed,
 * disabled or carried over along the way. Probe writes each callback as "id.Callback" into the
 * fixture's trace, and the tests compare that trace with the order they expect. World::Frame does
 * the work: start, fixed steps, update and late update, followed by the deferred destroys, scene
 * loads and async instantiation. The last test leaves the frame loop aside and checks transform
 * arithmetic.
 */
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's trace, set in SetUp and cleared in TearDown. The fixture's world
// is destroyed after TearDown, so callbacks that fire at that point find null and record nothing.
std::vector<std::string>* g_trace = nullptr;

// Records its callbacks under its id, which is how tests tell components of the same type apart.
// Subclasses call the Probe version first, so their own entry precedes anything their extra work
// adds.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Note(const char* what) {
        if (g_trace)
            g_trace->push_back(id + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Spawns a second object from its first update and destroys itself in its second.
struct Spawner : Probe {
    using Probe::Probe;
    // Counts this component's own updates, so the spawn happens on the first and the destroy on
    // the second, whatever the world's frame count is.
    int updates = 0;
    void Update() override {
        Probe::Update();
        if (++updates == 1)
            world().CreateObject("child")->AddComponent<Probe>("B");
        if (updates == 2)
            world().Destroy(&object());
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
    // Declared after the trace, so it is destroyed first.
    World world;
};

// Two frames of 1/60 s add up to 0.0333 s, which holds one step of 0.02 s and leaves 0.0133 s for
// later. Start ran in the first frame and must not show up again in the second.
TEST_F(Lifecycle, AwakeRunsInsideAddComponentAndStartBeforeFirstUpdate) {
    Object* o = world.CreateObject("a");
    o->AddComponent<Probe>("A");
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    trace.clear();
    world.Frame(1.0f / 60); // 0.0167 s: no fixed step yet
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
    trace.clear();
    world.Frame(1.0f / 60); // accumulator passes 0.02: one fixed step before updates
    EXPECT_EQ(trace, (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// B already exists when the first frame reaches its LateUpdate pass, yet it is left out: a
// component joins the passes from the frame after it was made. In the second frame B.Start comes
// before A.Update, so starts are run ahead of the whole update pass.
TEST_F(Lifecycle, ObjectsMadeOrDestroyedDuringAFrame) {
    world.CreateObject("spawner")->AddComponent<Spawner>("A");
    world.Frame(0.005f); // short frames: no fixed step in this test
    // B is made during A's update: awake at once, start and update next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                               "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    trace.clear();
    world.Frame(0.005f);
    // A destroys itself in its update: it still gets LateUpdate; destroy at frame end.
    EXPECT_EQ(trace, (std::vector<std::string>{"B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                               "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

// The raw pointers dangle once the frame has ended, so the checks after it go through handles.
// Destroying the parent alone must empty the child's component handle as well.
TEST_F(Lifecycle, HandlesReadEmptyAfterDestroyAtEndOfFrame) {
    Object* parent = world.CreateObject("p");
    Object* child = world.CreateObject("c", parent);
    auto* probe = child->AddComponent<Probe>("C");
    Handle<Object> hp = parent->handle();
    Handle<Probe> hc = probe->handleAs<Probe>();
    world.Destroy(parent);
    EXPECT_TRUE(hp) << "destroy is deferred to the end of the frame";
    world.Frame(0.01f);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc) << "children go with their parent";
    EXPECT_EQ(world.objectCount(), 0);
}

// Destroys an object at once from its own OnDestroy (its own object, or another).
struct Wrecker : Probe {
    using Probe::Probe;
    // Set by the test after the component is added, and it must be valid by the time OnDestroy
    // runs, since it is passed on unchecked.
    Object* target = nullptr;
    void OnDestroy() override {
        Probe::OnDestroy();
        world().DestroyImmediate(target);
    }
};

// Components queued for the end-of-frame destroy whose object an earlier one's
// OnDestroy frees at once: each is retired once, none is read after it is freed
// (the sanitizer build sees such a read), and the rest of the batch still goes.
TEST_F(Lifecycle, AnOnDestroyThatFreesQueuedComponentsAtOnceEndsTheBatchCleanly) {
    struct Case {
        const char* name;
        bool ownObject;
    };
    for (const Case& c : {Case{"another object", false}, Case{"its own object", true}}) {
        SCOPED_TRACE(c.name);
        trace.clear();
        Object* a = world.CreateObject("a");
        Object* b = world.CreateObject("b");
        Object* d = world.CreateObject("d");
        auto* wrecker = a->AddComponent<Wrecker>("W");
        auto* second = a->AddComponent<Probe>("A2");
        auto* victim = b->AddComponent<Probe>("B");
        auto* last = d->AddComponent<Probe>("D");
        // The target is always an object that holds another queued component: `b` with `victim`,
        // or the wrecker's own `a` with `second`. Queued after the wrecker, that component is
        // freed before the batch gets to it.
        wrecker->target = c.ownObject ? a : b;
        // This frame lets the components start, so that the destroys below act on running ones.
        // Its trace entries are then dropped.
        world.Frame(0.005f);
        trace.clear();
        world.Destroy(wrecker);
        // The queue order matters: the wrecker goes first so that its OnDestroy pulls this entry
        // out from under the batch, and `last` follows to show that the batch carries on.
        world.Destroy(c.ownObject ? static_cast<Component*>(second) : victim);
        world.Destroy(last);
        world.Frame(0.005f);
        // With its own object as the target, the wrecker is torn down again from inside its own
        // OnDestroy. A count of 2 would mean that it was not yet marked as retired at that point.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "W.OnDestroy"), 1);
        EXPECT_EQ(
            std::count(trace.begin(), trace.end(), c.ownObject ? "A2.OnDestroy" : "B.OnDestroy"),
            1);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "D.OnDestroy"), 1);
        EXPECT_EQ(world.Find(c.ownObject ? "a" : "b"), nullptr);
        // Both cases share one world and reuse the names, and components were destroyed without
        // their objects, so `d` and sometimes `a` remain. Left in place, they could be found by
        // name in the next case.
        for (const char* name : {"a", "b", "d"})
            if (Object* o = world.Find(name))
                world.DestroyImmediate(o);
    }
}

// Activation is what triggers Awake and OnEnable, so adding a component to an inactive object
// records nothing. Disabling the component while its object is inactive adds no second OnDisable,
// because it had already been disabled along with the object.
TEST_F(Lifecycle, InactiveObjectsDeferAwakeAndToggleEnable) {
    Object* o = world.CreateObject("a");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>("A");
    EXPECT_TRUE(trace.empty()) << "awake waits for the first activation";
    o->SetActive(true);
    world.Frame(0.01f);
    o->SetActive(false);
    p->setEnabled(false);
    o->SetActive(true); // disabled component: no OnEnable
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                               "A.LateUpdate", "A.OnDisable"}));
}

TEST_F(Lifecycle, LookupsByBaseTypeTagNameAndHierarchyOrder) {
    Object* a = world.CreateObject("a");
    Object* b = world.CreateObject("b", a);
    Object* c = world.CreateObject("c");
    b->setTag("Puck");
    auto* sb = b->AddComponent<Spawner>("S");
    auto* pc = c->AddComponent<Probe>("P");
    EXPECT_EQ(world.FindObjectOfType<Probe>(), sb) << "a base-type lookup finds the derived one";
    // The order follows the hierarchy: `sb` sits on the child of `a`, and that whole branch comes
    // before `c`.
    EXPECT_EQ(world.FindObjectsOfType<Probe>(), (std::vector<Probe*>{sb, pc}));
    EXPECT_EQ(world.FindWithTag("Puck"), b);
    EXPECT_EQ(world.Find("a/b"), b);
    EXPECT_EQ(world.Find("c"), c);
    // Inactive objects drop out of type lookups unless the argument true asks for them.
    b->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), pc);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), sb);
    // The name includes the enclosing namespace, so moving these structs elsewhere changes the
    // strings expected here.
    EXPECT_EQ(sb->TypeName(), "(anonymous namespace)::Spawner");
    EXPECT_EQ(b->GetComponentByName("(anonymous namespace)::Spawner"), sb);
}

// Scenes are numbered in the order they are added, so "loading" is 0 and "home" is 1, and
// LoadScene takes either the number or the name. The loader goes with its scene, while the keeper
// must come through as the same object, not a copy.
TEST_F(Lifecycle, SceneLoadReplacesObjectsButKeepsSurvivors) {
    world.AddScene("loading", [](World& w) { w.CreateObject("loader"); });
    world.AddScene("home", [](World& w) { w.CreateObject("menu"); });
    world.LoadScene(0);
    world.Frame(0.01f);
    Object* keep = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keep);
    world.LoadScene("home");
    EXPECT_NE(world.Find("loader"), nullptr) << "the load happens at the end of the frame";
    world.Frame(0.01f);
    EXPECT_EQ(world.Find("loader"), nullptr);
    EXPECT_NE(world.Find("menu"), nullptr);
    EXPECT_EQ(world.Find("keeper"), keep);
    EXPECT_EQ(world.activeScene().buildIndex, 1);
}

// Neither callback runs inside the InstantiateAsync call, so the captured locals have to live
// until a later frame. An unknown template still completes, with a null object, so a caller
// waiting for the result is not left hanging.
TEST_F(Lifecycle, AsyncInstantiateCompletesOnALaterFrame) {
    world.RegisterTemplate("Ball", [](World&, Object& root) { root.setTag("Palla"); });
    Object* got = nullptr;
    bool failed = false;
    world.InstantiateAsync("Ball", nullptr, [&](Object* o) { got = o; });
    world.InstantiateAsync("Nope", nullptr, [&](Object* o) { failed = (o == nullptr); });
    EXPECT_EQ(got, nullptr);
    // Capture can start this late because the unknown name is reported during the frame, not when
    // the request is made.
    LogCapture log;
    world.Frame(0.01f);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "Ball(Clone)");
    EXPECT_TRUE(got->CompareTag("Palla"));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown template Nope"));
}

TEST_F(Lifecycle, FailingCallbackIsLoggedAndOthersRun) {
    struct Bad : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The failing component is added first, so G.Update in the trace shows that the pass went on
    // after the exception.
    world.CreateObject("bad")->AddComponent<Bad>();
    world.CreateObject("good")->AddComponent<Probe>("G");
    LogCapture log;
    world.Frame(0.01f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "G.Update"), trace.end());
}

TEST(Transform, ParentingKeepsWorldPoseAndEulerRoundTrips) {
    World world;
    Object* p = world.CreateObject("p");
    Object* c = world.CreateObject("c");
    p->transform().setPosition({1, 2, 0});
    p->transform().setEulerAngles({0, 0, 90});
    c->transform().setPosition({1, 3, 0});
    // The true argument keeps the world pose, so the local position has to be recomputed. Seen
    // from the parent at (1,2), the child at (1,3) is offset by (0,1); undoing the parent's 90
    // degree turn gives (1,0).
    c->SetParent(p, true);
    EXPECT_NEAR(c->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 3, 1e-5);
    EXPECT_NEAR(c->transform().localPosition().x, 1, 1e-5) << "(0,1) rotated by -90";
    EXPECT_NEAR(c->transform().localPosition().y, 0, 1e-5);
    // The 270 degree case fixes the range as well as the rotation: -90 describes the same turn but
    // would fail the comparison.
    for (glm::vec3 e : {glm::vec3(0, 0, 30), glm::vec3(10, 20, 30), glm::vec3(0, 270, 0)}) {
        SCOPED_TRACE(e.y);
        glm::vec3 r = Transform::ToEuler(Transform::FromEuler(e));
        EXPECT_NEAR(r.x, e.x, 1e-3);
        EXPECT_NEAR(r.y, e.y, 1e-3);
        EXPECT_NEAR(r.z, e.z, 1e-3);
    }
}

} // namespace
