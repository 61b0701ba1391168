/*
 * Drives four small pieces through their public calls: copying members between objects by their
 * descriptions, a button's pointer events, a routine step that reports progress, and scene
 * loading. The copy tests use two types whose descriptions partly disagree, and read the outcome
 * from both the target object and a captured log. The remaining tests own a World and step it by
 * hand, because held buttons, waiting routines and scene loads advance with frames.
 */
#include "foundation/oxbe/copier.h"
#include "foundation/oxbe/scene_manager.h"
#include "foundation/oxbe/ui_button.h"
#include "foundation/oxbe/while_loop.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::World;

namespace {

// ---- copier ----------------------------------------------------------------------

struct Hero final : Oxbe::Reflected {
    int gold = 0;
    std::string title = "none";
    float speed = 1;
    int level() const { return level_; }
    void setLevel(int v) { level_ = v; }
    int rank() const { return 7; }
    int old() const { return old_; }
    void setOld(int v) { old_ = v; }
    // The starting values 1 and 0 differ from the 9 and 3 set in the first test, so an untouched
    // member can be told from a copied one.
    int level_ = 1, old_ = 0;
    // The static local is built on the first call and shared by later ones, so the returned
    // reference stays valid after the call.
    static const Oxbe::Members& CopierMembers() {
        // How a member is listed decides what may be done with it: `rank` has no setter and is
        // read-only, and the final `true` on `old` marks it obsolete.
        static const Oxbe::Members m = Oxbe::MembersOf<Hero>()
                                           .Field("gold", &Hero::gold)
                                           .Field("title", &Hero::title)
                                           .Field("speed", &Hero::speed)
                                           .Property<int>("level", &Hero::level, &Hero::setLevel)
                                           .Property<int>("rank", &Hero::rank)
                                           .Property<int>("old", &Hero::old, &Hero::setOld, true)
                                           .Build();
        return m;
    }
    const Oxbe::Members& members() const override { return CopierMembers(); }
};

// Unrelated: shares some names, one with another value type.
struct Villain final : Oxbe::Reflected {
    int gold = 0;
    int title = 0; // a number where Hero has a text
    long level_ = 0;
    int rank_ = 0;
    int old_ = 0;
    // Here `rank` has a setter and `old` carries no obsolete mark, so the two types disagree on
    // access as well as on the types of `title` and `level`.
    static const Oxbe::Members& CopierMembers() {
        static const Oxbe::Members m = Oxbe::MembersOf<Villain>()
                                           .Field("gold", &Villain::gold)
                                           .Field("title", &Villain::title)
                                           .Property<long>(
                                               "level", [](const Villain& v) { return v.level_; },
                                               [](Villain& v, long x) { v.level_ = x; })
                                           .Property<int>(
                                               "rank", [](const Villain& v) { return v.rank_; },
                                               [](Villain& v, int x) { v.rank_ = x; })
                                           .Property<int>(
                                               "old", [](const Villain& v) { return v.old_; },
                                               [](Villain& v, int x) { v.old_ = x; })
                                           .Build();
        return m;
    }
    const Oxbe::Members& members() const override { return CopierMembers(); }
};

TEST(Copier, SameTypeCopiesWritableMembersAndSkipsObsoleteAndReadOnly) {
    Hero a, b;
    a.gold = 40;
    a.title = "Sir";
    a.speed = 2.5f;
    a.setLevel(9);
    a.setOld(3);
    // Capture starts before the copy, so a line written during it would be seen.
    LogCapture log;
    Oxbe::Copier::Copy<Hero>(a, b);
    EXPECT_EQ(b.gold, 40);
    EXPECT_EQ(b.title, "Sir");
    EXPECT_FLOAT_EQ(b.speed, 2.5f);
    EXPECT_EQ(b.level(), 9);
    EXPECT_EQ(b.old(), 0) << "obsolete properties are left alone";
    EXPECT_TRUE(log.lines().empty()) << "the one-type form ends without a line";
}

TEST(Copier, UnrelatedTypesCopyOnlyMatchingNamesThatWrite) {
    Hero a;
    a.gold = 12;
    a.setLevel(4);
    Villain v;
    LogCapture log;
    // `gold` agrees in name and type and arrives as 12. The level of 4 is refused although it
    // would fit in a long, because a property's value types have to match.
    Oxbe::Copier::Copy<Hero, Villain>(a, v);
    EXPECT_EQ(v.gold, 12);
    EXPECT_EQ(v.title, 0);
    EXPECT_EQ(v.level_, 0) << "an int does not write a long property";
    EXPECT_EQ(v.rank_, 7) << "read-only on the source is fine";
    EXPECT_EQ(v.old_, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "property writing error: level"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field writting error: title"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field writting error: speed")) << "missing there";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "rank"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Copy sucessful!"));

    // The form for two objects of any type reads the same descriptions.
    LogCapture again;
    Villain back;
    back.gold = 99;
    // Seen as the base type, the object offers its description through the virtual `members()`, so
    // this form needs no static knowledge of Villain or Hero.
    const Oxbe::Reflected& from = back;
    Hero h;
    Oxbe::Copier::Copy(from, static_cast<Oxbe::Reflected&>(h));
    EXPECT_EQ(h.gold, 99);
    EXPECT_EQ(h.level(), 1) << "Hero's level takes an int, the villain's is a long";
    EXPECT_TRUE(again.Contains(LogLevel::Info, "Copy sucessful!"));
}

// ---- button ----------------------------------------------------------------------

TEST(OxbeButton, PointerEventsAroundClicks) {
    World world;
    auto* b = world.CreateObject("Play")->AddComponent<Oxbe::UI::Button>();
    int downs = 0, ups = 0, hovers = 0, clicks = 0;
    b->onPointerDown.Add([&] { ++downs; });
    b->onPointerUp.Add([&] { ++ups; });
    b->onPointerHover.Add([&] { ++hovers; });
    b->onClick.Add([&] { ++clicks; });
    const engine::ui::PointerEventData e;
    // The second round shows that state left by the first click is cleared: each count must grow
    // by the same step again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        b->OnPointerDown(e);
        EXPECT_TRUE(b->isPointerDown);
        // Two frames with the button held give two hover events, so the total is 2 after the first
        // round and 4 after the second.
        world.Frame(1.0f / 60);
        world.Frame(1.0f / 60);
        b->OnPointerUp(e);
        b->OnPointerClick(e);
        for (int i = 0; i < 3; ++i)
            world.Frame(1.0f / 60);
        EXPECT_EQ(downs, round);
        EXPECT_EQ(clicks, round);
        EXPECT_EQ(ups, round) << "once after each click, not on every later frame";
        EXPECT_EQ(hovers, 2 * round) << "every frame while held";
    }
    // A press that ends without a click raises no release.
    b->OnPointerDown(e);
    // No click follows this call, so the count must stay at the 2 reached by the rounds above.
    b->OnPointerUp(e);
    world.Frame(1.0f / 60);
    EXPECT_EQ(ups, 2);
}

// ---- waiting step ----------------------------------------------------------------

struct Fader : engine::Component {
    std::vector<float> seen;
    float duration = 0.5f;
    bool done = false;
    engine::Routine Fade() {
        // The callback keeps `this`, so the component has to outlive the wait. The WhileLoop is a
        // temporary; only the function from `Step()` lives on, moved into the awaited object.
        std::function<bool()> step = Oxbe::YieldInstruction::WhileLoop(duration, [this](float t) {
                                         seen.push_back(t);
                                     }).Step();
        co_await engine::KeepWaiting{std::move(step)};
        done = true;
    }
};

TEST(WhileLoop, ReportsProgressFromZeroToJustBelowOne) {
    struct Case {
        float duration;
        size_t minCalls, maxCalls;
    };
    // Half a second at 60 frames a second is 30 frames, and one either way allows for rounding in
    // the summed time. Zero and negative durations still report once, with 0.
    for (const Case& c : {Case{0.5f, 29, 31}, Case{0.0f, 1, 1}, Case{-3.0f, 1, 1}}) {
        SCOPED_TRACE(c.duration);
        World world;
        auto* f = world.CreateObject("Fader")->AddComponent<Fader>();
        f->duration = c.duration;
        f->StartRoutine(f->Fade());
        // The cap of 60 frames, one second of time, lets a wait that does not end fail at `done`
        // instead of hanging the test.
        for (int i = 0; i < 60 && !f->done; ++i)
            world.Frame(1.0f / 60);
        EXPECT_TRUE(f->done);
        // Stops the test on failure, because `front()` and `back()` below need a non-empty vector.
        ASSERT_GE(f->seen.size(), c.minCalls);
        EXPECT_LE(f->seen.size(), c.maxCalls);
        EXPECT_EQ(f->seen.front(), 0.0f);
        EXPECT_LT(f->seen.back(), 1.0f);
        for (size_t i = 1; i < f->seen.size(); ++i)
            EXPECT_GT(f->seen[i], f->seen[i - 1]);
    }
}

// ---- scene loading ---------------------------------------------------------------

TEST(OxbeSceneManager, RunsTheCallbackFirstThenLoads) {
    World world;
    std::vector<std::string> order;
    // Added first, so this scene has index 0, which the second load uses.
    world.AddScene("home", [&](World&) { order.push_back("home built"); });
    world.AddScene("game", [&](World&) { order.push_back("game built"); });
    Oxbe::SceneManagement::SceneManager::LoadScene("game", [&] { order.push_back("start"); });
    world.Frame(1.0f / 60);
    // A null callback is accepted, so the only entry this load adds is the one from the scene's
    // builder.
    Oxbe::SceneManagement::SceneManager::LoadScene(0, nullptr);
    world.Frame(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "game built", "home built"}));
    EXPECT_EQ(world.activeScene().name, "home");
}

} // namespace
