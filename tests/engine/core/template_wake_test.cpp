// A template's tree wakes once it is built: every Awake and OnEnable sees what the
// builder wired, in hierarchy order, whichever way it was instantiated.
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Notes each callback with the field the builder sets after AddComponent and
// whether its sibling (added later) is already there.
struct Wired : Component {
    // Null until Add sets it, so a callback that ran inside AddComponent would be missing from the
    // trace.
    std::vector<std::string>* trace = nullptr;
    std::string id;
    // Add overwrites this last; "Awake:unset" in a trace means the component woke before its
    // wiring was complete.
    std::string wiredId = "unset";
    void Note(const std::string& what) {
        if (trace)
            trace->push_back(id + "." + what);
    }
    void Awake() override {
        // Counts the Wired components on the same object. Only the root has two, so R and R2 carry
        // "+sibling", and R can see R2 only if it wakes after both were added.
        Note("Awake:" + wiredId + (object().GetComponents<Wired>().size() > 1 ? "+sibling" : ""));
    }
    void OnEnable() override {
        // Shows whether the placement was already applied when OnEnable ran: a root put at x = 7
        // gives "@7". The cast drops fractions, so tests should use whole numbers.
        Note("OnEnable@" + std::to_string(static_cast<int>(transform().position().x)));
    }
    void OnDestroy() override { Note("OnDestroy"); }
};

class TemplateWake : public ::testing::Test {
protected:
    // Builds out of hierarchy order on purpose: the grandchild and the root's own
    // component come last, and every field is set after its AddComponent.
    void SetUp() override {
        world.RegisterTemplate("Tree", [this](World& w, Object& root) {
            // A and B are created in hierarchy order but get their components the other way round,
            // so a wake in order of adding would put B before A.
            Object* a = w.CreateObject("A", &root);
            Object* b = w.CreateObject("B", &root);
            Add(*b, "B");
            Add(*a, "A");
            Add(*w.CreateObject("A1", a), "A1");
            Object* off = w.CreateObject("Off", &root);
            Add(*off, "Off");
            off->SetActive(false);
            // A dance the builders used to need: a no-op on a tree that is not awake.
            b->SetActive(false);
            b->SetActive(true);
            Add(root, "R");
            Add(root, "R2");
        });
    }
    // Sets the fields only after AddComponent has returned, the way a real builder wires a
    // component.
    Wired* Add(Object& o, std::string id) {
        auto* c = o.AddComponent<Wired>();
        c->trace = &trace;
        c->id = id;
        c->wiredId = id;
        return c;
    }
    // Declared before world and so destroyed after it: a callback that runs while the world goes
    // down still writes into a live vector.
    std::vector<std::string> trace;
    World world;
};

// Each component gets Awake and OnEnable together before the next one has its turn. Off is absent
// because its object is inactive.
const std::vector<std::string> kWakeAtZero = {
    "R.Awake:R+sibling", "R.OnEnable@0", "R2.Awake:R2+sibling", "R2.OnEnable@0", "A.Awake:A",
    "A.OnEnable@0",      "A1.Awake:A1",  "A1.OnEnable@0",       "B.Awake:B",     "B.OnEnable@0",
};

TEST_F(TemplateWake, EveryVariantWakesWiredInHierarchyOrder) {
    Object* holder = world.CreateObject("Holder");
    struct Variant {
        const char* name;
        std::function<Object*()> make;
        std::string expectName;
        Object* expectParent;
        int x;
    };
    const Template tree = world.GetTemplate("Tree");
    const std::vector<Variant> variants = {
        {"by name", [&] { return world.Instantiate("Tree"); }, "Tree(Clone)", nullptr, 0},
        {"keep name", [&] { return world.Instantiate(tree, nullptr, true); }, "Tree", nullptr, 0},
        {"under a parent", [&] { return world.Instantiate(tree, holder); }, "Tree(Clone)", holder,
         0},
        {"placed",
         [&] { return world.Instantiate(tree, glm::vec3(7, 0, 0), glm::quat(1, 0, 0, 0)); },
         "Tree(Clone)", nullptr, 7},
        {"async",
         [&] {
             Object* got = nullptr;
             world.InstantiateAsync("Tree", holder, [&](Object* o) { got = o; });
             // Holds because the trace is cleared before each variant is made; the frame below
             // delivers the object and wakes it.
             EXPECT_TRUE(trace.empty()) << "nothing wakes before the frame it arrives in";
             world.Frame(0.01f);
             return got;
         },
         "Tree(Clone)", holder, 0},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        trace.clear();
        Object* root = v.make();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), v.expectName);
        EXPECT_EQ(root->parent(), v.expectParent);
        std::vector<std::string> want = kWakeAtZero;
        // Only the OnEnable entries end in "@0", so the Awake ones stay as they are. For x = 7,
        // "A.OnEnable@0" becomes "A.OnEnable@7", for children too, since they move with the root.
        for (auto& s : want)
            if (s.ends_with("@0"))
                s.replace(s.size() - 1, 1, std::to_string(v.x));
        // Updates of the async frame may follow; the wake comes first and in full.
        ASSERT_GE(trace.size(), want.size());
        // Compares just the first want.size() entries; the size check above keeps the end iterator
        // inside the trace.
        EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + want.size()), want);
        EXPECT_TRUE(root->activeInHierarchy());
        Object* off = root->Find("Off");
        ASSERT_NE(off, nullptr);
        EXPECT_FALSE(off->activeSelf()) << "a child the builder turned off stays off";
        trace.clear();
        // No frame follows before the check, so activation itself has to run the Awake that was
        // held back, then OnEnable.
        off->SetActive(true);
        EXPECT_EQ(trace, (std::vector<std::string>{"Off.Awake:Off",
                                                   "Off.OnEnable@" + std::to_string(v.x)}));
        // Clears the tree away at once, so the next variant starts with only the holder. The
        // OnDestroy notes this leaves are wiped by the clear at the top of the loop.
        world.DestroyImmediate(root);
    }
}

TEST_F(TemplateWake, RootTurnedOffOrUnderAnInactiveParentWaitsForActivation) {
    world.RegisterTemplate("Hidden", [this](World&, Object& root) {
        Add(root, "H");
        root.SetActive(false);
        EXPECT_FALSE(root.activeSelf()) << "the builder reads back what it asked for";
    });
    Object* hidden = world.Instantiate("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(trace.empty());
    hidden->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"H.Awake:H", "H.OnEnable@0"}));

    trace.clear();
    Object* sleeper = world.CreateObject("Sleeper");
    sleeper->SetActive(false);
    Object* tree = world.Instantiate("Tree", sleeper);
    ASSERT_NE(tree, nullptr);
    // The tree's own flag is on; it is the sleeping parent that keeps it from waking.
    EXPECT_TRUE(tree->activeSelf());
    EXPECT_TRUE(trace.empty());
    sleeper->SetActive(true);
    EXPECT_EQ(trace, kWakeAtZero);
}

TEST_F(TemplateWake, NestedTemplateWakesWithItsHost) {
    world.RegisterTemplate("Host", [this](World& w, Object& root) {
        // Returns a finished tree whose callbacks are still held back, because the host's root is
        // not awake while its builder runs.
        Object* inner = w.Instantiate("Tree", &root);
        EXPECT_TRUE(trace.empty()) << "the inner tree waits for its host";
        EXPECT_NE(inner, nullptr);
        Add(root, "Host");
    });
    ASSERT_NE(world.Instantiate("Host"), nullptr);
    // The host's component is added after the inner tree but wakes first, since the root comes
    // before its children in the hierarchy.
    std::vector<std::string> want = {"Host.Awake:Host", "Host.OnEnable@0"};
    want.insert(want.end(), kWakeAtZero.begin(), kWakeAtZero.end());
    EXPECT_EQ(trace, want);
}

TEST_F(TemplateWake, ThrowingBuilderIsLoggedAndLeavesNothing) {
    // Throws after a child with a component exists, so there is something half built to take away
    // again.
    world.RegisterTemplate("Broken", [this](World& w, Object& root) {
        Add(*w.CreateObject("Part", &root), "Part");
        throw std::runtime_error("missing table");
    });
    const int before = world.objectCount();
    LogCapture log;
    EXPECT_EQ(world.Instantiate("Broken"), nullptr);
    // Starts out non-null, so the null checked below proves that the callback was called even
    // though the build failed. This object is also the one extra in the count.
    Object* got = world.CreateObject("x");
    world.InstantiateAsync("Broken", nullptr, [&](Object* o) { got = o; });
    world.Frame(0.01f);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template Broken failed to build: missing table"));
    EXPECT_EQ(world.objectCount(), before + 1) << "only the test's own object is left";
    EXPECT_EQ(world.Find("Part"), nullptr);
    EXPECT_EQ(world.Find("Broken(Clone)"), nullptr);
    // That includes OnDestroy: parts that never woke are removed without a goodbye call.
    EXPECT_TRUE(trace.empty()) << "no callback ran on the half-built tree";
}

} // namespace
