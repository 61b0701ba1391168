// The per-phase lists: who is called, in which order, and when components join
// and leave them.
#include "engine/core/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Where each Tracer writes. The fixture points it at its own vector for the length of a test;
// while it is null, notes are dropped.
std::vector<std::string>* g_trace = nullptr;

// Overrides Start and the three phase callbacks, so one frame's trace shows both who was called
// and in which order, as entries such as "A.Update".
struct Tracer : Component {
    std::string id;
    explicit Tracer(std::string i) : id(std::move(i)) {}
    void Note(const char* what) {
        if (g_trace)
            g_trace->push_back(id + "." + what);
    }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

struct OnlyLate : Component {
    void LateUpdate() override {}
};
// Gets LateUpdate from a base between it and Component, so the mask has to count inherited
// overrides as well as the type's own.
struct LateThenUpdate : OnlyLate {
    void Update() override {}
};
struct Silent : Component {
    void Start() override {}
};

// Checked while compiling: a wrong mask stops the build. Start has no bit here, so a component
// that overrides nothing else gets 0.
static_assert(detail::PhasesOf<Silent>() == 0);
static_assert(detail::PhasesOf<OnlyLate>() == Component::kLateUpdate);
static_assert(detail::PhasesOf<LateThenUpdate>() == (Component::kLateUpdate | Component::kUpdate));
static_assert(detail::PhasesOf<Tracer>() == Component::kAllPhases);

class PhaseLists : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Runs before the members are destroyed, so nothing a Tracer might note while world goes down
    // is recorded.
    void TearDown() override { g_trace = nullptr; }
    // Who got `what` ("Update", "Start") in one frame.
    std::vector<std::string> Seen(const std::string& what) {
        trace.clear();
        world.Frame(1.0f / 60);
        std::vector<std::string> out;
        // The dot is part of the match and the id ends at the first dot: "C2.Update" gives "C2".
        // An id must therefore hold no dot itself.
        for (auto& t : trace)
            if (t.ends_with("." + what))
                out.push_back(t.substr(0, t.find('.')));
        return out;
    }
    std::vector<std::string> Updates() { return Seen("Update"); }
    std::vector<std::string> trace;
    World world;
};

TEST_F(PhaseLists, OrderFollowsTheHierarchyAfterMovesAndToggles) {
    Object* a = world.CreateObject("a");
    Object* b = world.CreateObject("b");
    Object* c = world.CreateObject("c", a);
    a->AddComponent<Tracer>("A");
    auto* tb = b->AddComponent<Tracer>("B");
    c->AddComponent<Tracer>("C");
    c->AddComponent<Tracer>("C2");
    using V = std::vector<std::string>;
    struct Step {
        const char* what;
        std::function<void()> change;
        V want;
    };
    // Steps build on each other, so a row cannot be moved or dropped alone. With c under b,
    // deactivating b silences C and C2 too, whereas disabling tb takes only B out. Moving c to the
    // root before b is destroyed lets C and C2 outlive it. Destroy is deferred, so "b gone" still
    // lists B and the row after it checks that B has left.
    const std::vector<Step> steps{
        {"built", [] {}, V{"A", "C", "C2", "B"}},
        {"c under b", [&] { c->SetParent(b); }, V{"A", "B", "C", "C2"}},
        {"b first", [&] { b->SetSiblingIndex(0); }, V{"B", "C", "C2", "A"}},
        {"b disabled", [&] { tb->setEnabled(false); }, V{"C", "C2", "A"}},
        {"b deactivated", [&] { b->SetActive(false); }, V{"A"}},
        {"b enabled while inactive", [&] { tb->setEnabled(true); }, V{"A"}},
        {"b active", [&] { b->SetActive(true); }, V{"B", "C", "C2", "A"}},
        {"a first", [&] { a->SetSiblingIndex(0); }, V{"A", "B", "C", "C2"}},
        {"a kept on load", [&] { world.DontDestroyOnLoad(a); }, V{"B", "C", "C2", "A"}},
        {"c to root", [&] { c->SetParent(nullptr); }, V{"B", "C", "C2", "A"}},
        {"b gone", [&] { world.Destroy(b); }, V{"B", "C", "C2", "A"}},
        {"after the frame", [] {}, V{"C", "C2", "A"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(Updates(), s.want);
    }
}

// Made in a fixed step: starts before this frame's updates. Made in an update:
// not late-updated this frame, started next frame.
TEST_F(PhaseLists, ComponentsMadeDuringAPhaseJoinFromTheNextStartPass) {
    struct Maker : Component {
        bool inFixed;
        explicit Maker(bool f) : inFixed(f) {}
        bool made = false;
        void Make() {
            if (made)
                return;
            // Set once, so the second frame makes no further Tracer and its expected trace holds a
            // single N.
            made = true;
            world().CreateObject("new")->AddComponent<Tracer>("N");
        }
        void FixedUpdate() override {
            if (inFixed)
                Make();
        }
        void Update() override {
            if (!inFixed)
                Make();
        }
    };
    for (bool inFixed : {true, false}) {
        SCOPED_TRACE(inFixed ? "made in FixedUpdate" : "made in Update");
        // A fresh world per round keeps the first round's Maker out of the second. The fixture's
        // trace still fills, because Tracer writes through the global.
        World w;
        w.CreateObject("maker")->AddComponent<Maker>(inFixed);
        trace.clear();
        w.Frame(0.02f); // one fixed step
        if (inFixed)
            EXPECT_EQ(trace, (std::vector<std::string>{"N.Start", "N.Update", "N.Late"}));
        else
            EXPECT_TRUE(trace.empty());
        trace.clear();
        w.Frame(0.02f);
        // Already started, the one made in FixedUpdate now gets the fixed step as well. The one
        // made in Update has its Start first, ahead of the fixed step of the same frame.
        if (inFixed)
            EXPECT_EQ(trace, (std::vector<std::string>{"N.Fixed", "N.Update", "N.Late"}));
        else
            EXPECT_EQ(trace,
                      (std::vector<std::string>{"N.Start", "N.Fixed", "N.Update", "N.Late"}));
    }
}

// One component destroys another at once, mid-walk: the freed one is never reached.
TEST_F(PhaseLists, ImmediateDestroyDuringTheWalkIsSkipped) {
    struct Wrecker : Component {
        Object* target = nullptr;
        void Update() override {
            if (target)
                world().DestroyImmediate(target);
            // Cleared so that a later frame does not destroy through a pointer to a freed object.
            target = nullptr;
        }
    };
    auto* w = world.CreateObject("w")->AddComponent<Wrecker>();
    Object* t = world.CreateObject("t");
    t->AddComponent<Tracer>("T");
    world.CreateObject("u")->AddComponent<Tracer>("U");
    // Lets all three join the update list before target is set, so the destroy hits a list that is
    // already built. The creation order w, t, u puts T right after the wrecker.
    world.Frame(1.0f / 60);
    w->target = t;
    EXPECT_EQ(Updates(), (std::vector<std::string>{"U"}));
}

// A component that is disabled before its start leaves the start queue; back, it
// keeps the turn of its first enable.
TEST_F(PhaseLists, StartQueueKeepsFirstTurnsAndDropsInactiveOnes) {
    Object* holder = world.CreateObject("h");
    auto* a = holder->AddComponent<Tracer>("A");
    Object* bo = world.CreateObject("b");
    bo->AddComponent<Tracer>("B");
    // A leaves the queue here and returns after C was added, yet is expected ahead of B.
    a->setEnabled(false);
    world.CreateObject("c")->AddComponent<Tracer>("C");
    Object* d = world.CreateObject("d");
    d->AddComponent<Tracer>("D");
    d->SetActive(false);
    a->setEnabled(true);
    EXPECT_EQ(Seen("Start"), (std::vector<std::string>{"A", "B", "C"}));
    // D starts in the first frame after its activation. A, B and C must not show up again, since a
    // start happens once.
    d->SetActive(true);
    EXPECT_EQ(Seen("Start"), (std::vector<std::string>{"D"}));
}

// A start that enables a component whose turn is already passed starts it at the
// end of the same pass.
TEST_F(PhaseLists, ReenabledDuringTheStartPassGoesLast) {
    struct Enabler : Tracer {
        using Tracer::Tracer;
        Component* other = nullptr;
        void Start() override {
            Tracer::Start();
            if (other)
                other->setEnabled(true);
        }
    };
    auto* early = world.CreateObject("e")->AddComponent<Tracer>("E");
    auto* en = world.CreateObject("n")->AddComponent<Enabler>("N");
    world.CreateObject("l")->AddComponent<Tracer>("L");
    // E is first in line but drops out before any frame runs. N's start then enables it, when the
    // pass has gone past that place, so the order is N, L, E.
    early->setEnabled(false);
    en->other = early;
    EXPECT_EQ(Seen("Start"), (std::vector<std::string>{"N", "L", "E"}));
}

} // namespace
