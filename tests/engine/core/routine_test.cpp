/*
 * Runs coroutines on a component and steps a World frame by frame to pin down when each kind of
 * wait resumes. Routines report through pointers to counters and logs owned by the test, which are
 * read between frames. A routine runs at once to its first wait when started; after that only
 * Frame moves it on, so the frame counts and lengths passed here decide what is due. The later
 * tests cover stopping, invokes by name, the release of captured state and the order of waits due
 * together.
 */
#include "engine/core/world.h"
#include "engine/routine/scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Host : Component {};

Routine WaitThenMark(float seconds, int* marks) {
    co_await WaitForSeconds{seconds};
    ++*marks;
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await NextFrame{};
    log->push_back("child-end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent-start");
    co_await Child(log);
    log->push_back("parent-after");
}

// Frames until a 1 s scaled wait finishes, at several time scales.
int FramesFor(float scale) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int marks = 0;
    w.Frame(1.0f / 60);
    w.clock().timeScale = scale;
    h->StartRoutine(WaitThenMark(1.0f, &marks));
    // 20000 frames at scale 0.01 add up to about 3.3 s of scaled time, well past the 1 s wait, so
    // -1 means the wait stands still and is not merely slow.
    for (int f = 1; f <= 20000; ++f) {
        w.Frame(1.0f / 60);
        if (marks)
            return f;
    }
    return -1;
}

TEST(Routine, ScaledWaitFollowsTimeScale) {
    EXPECT_EQ(FramesFor(1.0f), 60);
    EXPECT_EQ(FramesFor(0.0f), -1) << "stands still at time scale 0";
    // Each frame adds 0.01/60 s, so 1 s takes 6000 frames; one frame either way is allowed for
    // rounding in the sum.
    const int crawl = FramesFor(0.01f);
    EXPECT_GE(crawl, 5999);
    EXPECT_LE(crawl, 6001);
}

TEST(Routine, RealtimeWaitIgnoresTimeScale) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int marks = 0;
    w.clock().timeScale = 0;
    // The lambda object is gone by the time the routine resumes, so it captures nothing and takes
    // m as a parameter, which is copied into the coroutine frame.
    h->StartRoutine([](int* m) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        ++*m;
    }(&marks));
    // 29 frames make 0.483 s, just short. The 30th lands on 0.5 s, where rounding decides, so two
    // more run before the next check.
    for (int f = 0; f < 29; ++f)
        w.Frame(1.0f / 60);
    EXPECT_EQ(marks, 0);
    w.Frame(1.0f / 60);
    w.Frame(1.0f / 60);
    EXPECT_EQ(marks, 1);
}

TEST(Routine, NestedRoutineRunsToItsEndFirst) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    std::vector<std::string> log;
    h->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}))
        << "a started routine runs at once to its first wait";
    // One frame is enough for both: the child ends in it and the parent goes on without waiting
    // for another.
    w.Frame(0.01f);
    EXPECT_EQ(log.back(), "parent-after");
}

TEST(Routine, StopsOnDeactivationAndDestroyButNotOnDisable) {
    World w;
    Object* o = w.CreateObject("h");
    auto* h = o->AddComponent<Host>();
    int ticks = 0;
    auto ticker = [](int* t) -> Routine {
        // Has no end of its own, so a count that stands still means the routine was stopped.
        for (;;) {
            co_await NextFrame{};
            ++*t;
        }
    };
    h->StartRoutine(ticker(&ticks));
    h->setEnabled(false);
    w.Frame(0.01f);
    EXPECT_EQ(ticks, 1) << "disabling the component does not stop its routines";
    // No frame runs between these two calls, so the routine must be lost even though the object is
    // active again by the next frame.
    o->SetActive(false);
    o->SetActive(true);
    w.Frame(0.01f);
    EXPECT_EQ(ticks, 1) << "deactivation stops them for good";
    h->StartRoutine(ticker(&ticks));
    w.Destroy(o);
    w.Frame(0.01f);
    w.Frame(0.01f);
    EXPECT_EQ(w.scheduler().RunningCount(), 0);
}

TEST(Routine, WaitUntilEndOfFrameFixedStepAndStop) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> log;
    h->StartRoutine([](bool* f, std::vector<std::string>* l) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        l->push_back("until");
        co_await WaitForEndOfFrame{};
        l->push_back("eof");
        co_await WaitForFixedUpdate{};
        l->push_back("fixed");
    }(&flag, &log));
    w.Frame(0.01f);
    EXPECT_TRUE(log.empty());
    flag = true;
    w.Frame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "eof"}));
    // 0.03 s is longer than a fixed step of 0.02 s, so one is sure to run in this frame.
    w.Frame(0.03f);
    EXPECT_EQ(log.back(), "fixed");
    int unused = 0;
    RoutineId id = h->StartRoutine(WaitThenMark(0.1f, &unused));
    h->StopRoutine(id);
    w.Frame(0.2f);
    EXPECT_EQ(w.scheduler().RunningCount(), 0);
}

TEST(Routine, InvokeAndRepeatOnScaledTime) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    int once = 0, rep = 0;
    h->Invoke("once", 0.5f, [&] { ++once; });
    h->InvokeRepeating("rep", 0.0f, 0.25f, [&] { ++rep; });
    for (int f = 0; f < 60; ++f)
        w.Frame(1.0f / 60); // 1 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 5); // t = 0, 0.25, 0.5, 0.75, 1.0
    h->CancelInvoke("rep");
    EXPECT_FALSE(h->IsInvoking("rep"));
    for (int f = 0; f < 60; ++f)
        w.Frame(1.0f / 60);
    EXPECT_EQ(rep, 5);
}

} // namespace

namespace {
// A wait whose condition owns shared state, dropped while the routine waits. An
// owning condition is named and moved in (see WaitUntil).
Routine WaitOnShared(std::shared_ptr<int> flag) {
    // The condition holds its own share of flag. During the wait there are three owners: the
    // test's variable, the coroutine parameter and this capture.
    std::function<bool()> ready = [flag] { return *flag != 0; };
    co_await WaitUntil{std::move(ready)};
    ++*flag;
}
} // namespace

TEST(Routine, CapturedStateSurvivesWaitsAndTeardown) {
    auto flag = std::make_shared<int>(0);
    {
        World w;
        Object* o = w.CreateObject("h");
        o->AddComponent<Host>()->StartRoutine(WaitOnShared(flag));
        w.Frame(0.01f);
        EXPECT_EQ(flag.use_count(), 3) << "the frame's parameter and the condition";
        *flag = 1;
        w.Frame(0.01f);
        EXPECT_EQ(*flag, 2);
        // Swaps in a new counter at 0, so this routine is still waiting when its object is
        // destroyed and its frame is torn down in mid-wait.
        o->AddComponent<Host>()->StartRoutine(WaitOnShared(flag = std::make_shared<int>(0)));
        w.Destroy(o);
        w.Frame(0.01f);
    }
    EXPECT_EQ(flag.use_count(), 1) << "destroying the frame released the condition once";
}

namespace {

// Every second: a try, which starts a one-second return of its own (the bot's
// throw and its knife's return).
struct TryAndReturn : Component {
    std::vector<std::string>* log = nullptr;
    // A member coroutine keeps only the this pointer, so the component has to stay alive as long
    // as the routine can resume.
    Routine Return() {
        co_await WaitForSeconds{1.0f};
        log->push_back("return");
    }
    Routine Loop() {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForSeconds{1.0f};
            log->push_back("try");
            StartRoutine(Return());
        }
    }
};

} // namespace

// Waits that fall due in the same frame resume in the order the waits began,
// whichever routine holds them: the return begun inside the try's frame is due
// together with the loop's next wait, begun just after it, and runs first.
TEST(Routine, WaitsDueInOneFrameResumeInTheOrderTheyBegan) {
    World w;
    auto* h = w.CreateObject("h")->AddComponent<TryAndReturn>();
    std::vector<std::string> log;
    h->log = &log;
    w.Frame(1.0f / 60);
    h->StartRoutine(h->Loop());
    // 200 frames are 3.33 s. Tries fall near 1 s and 2 s and returns near 2 s and 3 s, so all four
    // entries are in by then.
    for (int f = 0; f < 200; ++f)
        w.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"try", "return", "try", "return"}));
}
