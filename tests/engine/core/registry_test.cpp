// Lookups through the per-type registry must give what a walk of the whole tree
// with dynamic_cast gives, in the same order, whatever happened to the tree.
#include "engine/core/lookup_cache.h"
#include "engine/core/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Scored {
    virtual ~Scored() = default;
    int score = 0;
};
struct Base : Component {};
struct Derived : Base {};
struct MoreDerived : Derived {};
// A second base that is not a component: reached by a cross cast at an offset.
struct Both : Component, Scored {};
// Answers lookups for Base by plain inheritance and for Scored by a cross cast, so it belongs in
// both result lists.
struct ScoredDerived : Base, Scored {};
struct Other : Component {};

// Today's answer: depth first over the active scene, then the persistent one.
template <class T> std::vector<T*> ByWalk(const World& w, bool includeInactive) {
    std::vector<T*> out;
    w.Walk(
        [&](Object& o) {
            // One object can hold several matches; they come out in component order. Activity is
            // judged by the object alone, so a disabled component on an active object still
            // counts.
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed())
                    if (includeInactive || o.activeInHierarchy())
                        out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// Vectors are compared element by element, so order counts as much as content. The single lookup
// must give the first of that same list, or null when it is empty.
template <class T> void ExpectSameAsWalk(World& w) {
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "including inactive" : "active only");
        const auto want = ByWalk<T>(w, inactive);
        EXPECT_EQ(w.FindObjectsOfType<T>(inactive), want);
        EXPECT_EQ(w.FindObjectOfType<T>(inactive), want.empty() ? nullptr : want.front());
    }
}

// MoreDerived and ScoredDerived are not asked for directly; they have to turn up under their
// bases.
void ExpectAllSameAsWalk(World& w) {
    ExpectSameAsWalk<Component>(w);
    ExpectSameAsWalk<Base>(w);
    ExpectSameAsWalk<Derived>(w);
    ExpectSameAsWalk<Scored>(w);
    ExpectSameAsWalk<Both>(w);
    ExpectSameAsWalk<Other>(w);
}

TEST(Registry, LookupsMatchATreeWalkThroughRandomEdits) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The sequence of mt19937 is fixed for a given seed, so the seed and step in a failure
        // message lead back to the same edits.
        std::mt19937 rng(seed);
        World world;
        // Handles, because destroyed objects stay in this list; a raw pointer to one would dangle
        // once a frame has freed it.
        std::vector<Handle<Object>> objects;
        const std::vector<std::function<void(Object&)>> adders{
            [](Object& o) { o.AddComponent<Base>(); },
            [](Object& o) { o.AddComponent<Derived>(); },
            [](Object& o) { o.AddComponent<MoreDerived>(); },
            [](Object& o) { o.AddComponent<Both>(); },
            [](Object& o) { o.AddComponent<ScoredDerived>(); },
            [](Object& o) { o.AddComponent<Other>(); },
        };
        // Tries up to eight times to hit a live object and may still return null, as it does for
        // an empty list. Callers then skip the edit or, when choosing a parent, use the root.
        auto pick = [&]() -> Object* {
            for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
                if (Object* o = objects[rng() % objects.size()].get())
                    return o;
            return nullptr;
        };
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            Object* o = pick();
            // Creating has two chances in twelve and adding a component four, so the tree tends to
            // fill up; each other edit has one.
            switch (rng() % 12) {
            case 0:
            case 1:
                objects.push_back(world.CreateObject("o", rng() % 3 ? pick() : nullptr)->handle());
                break;
            case 2:
            case 3:
            case 4:
            case 5:
                if (o)
                    adders[rng() % adders.size()](*o);
                break;
            case 6:
                // The new parent can be o itself or something below it, so SetParent also gets
                // requests that would form a cycle.
                if (o)
                    o->SetParent(rng() % 4 ? pick() : nullptr);
                break;
            case 7:
                // Indexes 0 to 3 can lie beyond the last sibling, so out-of-range values are part
                // of the run.
                if (o)
                    o->SetSiblingIndex(static_cast<int>(rng() % 4));
                break;
            case 8:
                if (o)
                    o->SetActive(!o->activeSelf());
                break;
            case 9:
                // The emptiness check also keeps the modulo from dividing by zero.
                if (o && !o->components().empty())
                    world.Destroy(o->components()[rng() % o->components().size()].get());
                break;
            case 10:
                // Two times in three the object is destroyed, otherwise it is kept on load.
                if (o)
                    rng() % 3 ? world.Destroy(o) : world.DontDestroyOnLoad(o);
                break;
            case 11:
                // Deferred destroys are carried out here. Between two such steps the lookups run
                // over a tree that still holds components waiting to go.
                world.Frame(1.0f / 60);
                break;
            }
            ExpectAllSameAsWalk(world);
            // Stops at the first bad step, since later ones would build on the same state and bury
            // the useful message.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST(Registry, CrossCastToANonComponentBaseKeepsItsOffset) {
    World world;
    auto* both = world.CreateObject("a")->AddComponent<Both>();
    both->score = 7;
    for (int i = 0; i < 2; ++i) { // the second lookup reads the cached cast
        Scored* s = world.FindObjectOfType<Scored>();
        // Scored is the second base of Both, so its address normally differs from the component's.
        // static_cast gives the adjusted address, and reading 7 through s confirms that the lookup
        // made the same adjustment.
        ASSERT_EQ(s, static_cast<Scored*>(both));
        EXPECT_EQ(s->score, 7);
        EXPECT_EQ(both->object().GetComponent<Scored>(), s);
    }
}

// Destroying is deferred: the component is found until the end of the frame.
TEST(Registry, DestroyedComponentsLeaveLookupsAtTheEndOfTheFrame) {
    struct Killer : Component {
        Component* victim = nullptr;
        bool objectToo = false;
        Component* seenAfter = nullptr;
        void Update() override {
            if (objectToo)
                world().Destroy(&victim->object());
            else {
                world().Destroy(victim);
                world().Destroy(victim); // twice: still freed once
            }
            // Asked straight after Destroy, within the same Update, and kept for the test to
            // compare once the frame is over.
            seenAfter = world().FindObjectOfType<Derived>();
        }
    };
    for (bool objectToo : {false, true}) {
        SCOPED_TRACE(objectToo ? "object destroyed" : "component destroyed");
        World world;
        auto* d = world.CreateObject("victim")->AddComponent<Derived>();
        auto* k = world.CreateObject("killer")->AddComponent<Killer>();
        k->victim = d;
        k->objectToo = objectToo;
        world.Frame(1.0f / 60);
        // The component is already freed here, so d serves only as an address and must not be
        // dereferenced.
        EXPECT_EQ(k->seenAfter, d);
        EXPECT_EQ(world.FindObjectOfType<Derived>(true), nullptr);
        EXPECT_EQ(world.FindObjectOfType<Base>(true), nullptr);
        EXPECT_TRUE(world.FindObjectsOfType<Component>(true).size() == 1u);
    }
}

TEST(Registry, ObjectsLeftOutOfEveryScene) {
    // What an old scene's OnDestroy makes during a scene load belongs to no scene;
    // a walk never sees it and neither may the registry.
    struct Leaver : Component {
        void OnDestroy() override { world().CreateObject("stray")->AddComponent<Other>(); }
    };
    World world;
    world.AddScene("one", [](World& w) { w.CreateObject("x")->AddComponent<Leaver>(); });
    world.AddScene("two", [](World&) {});
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    // Replacing scene one destroys x, and its Leaver creates the stray in the middle of the load.
    world.LoadScene(1);
    world.Frame(1.0f / 60);
    ExpectAllSameAsWalk(world);
}

TEST(Registry, LookupCacheFollowsChanges) {
    World world;
    LookupCache<Base> cache;
    // Puts a miss into the cache first; it has to notice the match that is added afterwards.
    EXPECT_EQ(cache.Find(world), nullptr);
    Object* b = world.CreateObject("b");
    auto* late = b->AddComponent<Derived>();
    EXPECT_EQ(cache.Find(world), late);
    Object* a = world.CreateObject("a");
    auto* early = a->AddComponent<Base>();
    // a was created after b, so without this move late would still come first.
    a->SetSiblingIndex(0);
    EXPECT_EQ(cache.Find(world), early) << "an earlier one in hierarchy order wins";
    a->SetActive(false);
    EXPECT_EQ(cache.Find(world), late);
    // With a inactive, b holds the last match that counts; once the frame has carried out the
    // destroy, null is right again.
    world.Destroy(b);
    world.Frame(1.0f / 60);
    EXPECT_EQ(cache.Find(world), nullptr);
    World other; // another current world: its own answer
    other.CreateObject("c")->AddComponent<Base>();
    EXPECT_NE(cache.Find(other), nullptr);
    // Going back to the first world must not return the answer just found in the other one.
    EXPECT_EQ(cache.Find(world), nullptr);
}

struct FirstSystem : System {};
struct SecondSystem : System {};
struct DerivedSystem : SecondSystem {};

// Kept answers, a miss included, must follow systems added later.
TEST(Registry, GetSystemFollowsSystemsAddedLater) {
    World world;
    EXPECT_EQ(world.GetSystem<SecondSystem>(), nullptr);
    auto* first = world.AddSystem<FirstSystem>();
    EXPECT_EQ(world.GetSystem<FirstSystem>(), first);
    EXPECT_EQ(world.GetSystem<SecondSystem>(), nullptr);
    auto* derived = world.AddSystem<DerivedSystem>();
    EXPECT_EQ(world.GetSystem<SecondSystem>(), derived) << "found by its base";
    // An exact match added later does not displace the derived system that was there before it.
    auto* second = world.AddSystem<SecondSystem>();
    EXPECT_EQ(world.GetSystem<SecondSystem>(), derived) << "the first added wins";
    EXPECT_EQ(world.GetSystem<DerivedSystem>(), derived);
    EXPECT_EQ(world.GetSystems<SecondSystem>().size(), 2u);
    EXPECT_NE(second, nullptr);
    World other; // another world keeps its own answers
    EXPECT_EQ(other.GetSystem<FirstSystem>(), nullptr);
    EXPECT_EQ(world.GetSystem<FirstSystem>(), first);
}

} // namespace
