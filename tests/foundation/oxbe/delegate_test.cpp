#include "foundation/oxbe/bool_utils.h"
#include "foundation/oxbe/delegate.h"
#include "foundation/oxbe/scheduler.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::World;

namespace {

class Timed : public ::testing::Test {
protected:
    // Adding one half before the cast turns the product into the nearest frame count: 0.8 gives 8
    // frames even if 0.8f * 10 lands slightly below 8. Truncation alone could drop a frame.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5f); i < n; ++i)
            world.Frame(0.1f);
    }
    World world;
    // Must stay below world, because members are initialised in declaration order and this
    // initialiser already uses world.
    engine::Component* host = world.CreateObject("host")->AddComponent<engine::Component>();
};

TEST_F(Timed, ScheduleWaitsRealTimeAndTheOthersGameTime) {
    using Starter = engine::RoutineId (*)(engine::Component*, float, Oxbe::Delegate::Callback);
    struct Case {
        const char* name;
        Starter start;
        bool realTime;
    };
    const Case cases[] = {
        {"Schedule", &Oxbe::Delegate::Schedule, true},
        {"ScheduleNormal", &Oxbe::Delegate::ScheduleNormal, false},
        {"ScheduleScaled", &Oxbe::Delegate::ScheduleScaled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clock().timeScale = 0;
        int fired = 0;
        EXPECT_TRUE(c.start(host, 1.0f, [&] { ++fired; }));
        Run(0.8f);
        EXPECT_EQ(fired, 0);
        Run(0.4f);
        EXPECT_EQ(fired, c.realTime ? 1 : 0) << "time stopped";
        // The stopped 1.2 seconds count for nothing in the game-time starters, so they need a full
        // second from here. The real-time one has fired already and must stay at one.
        world.clock().timeScale = 1;
        Run(1.2f);
        EXPECT_EQ(fired, 1);
        // A missing callback is simply not called.
        c.start(host, 0.1f, nullptr);
        Run(0.3f);
    }
}

TEST_F(Timed, QueueScheduleWaitsForThePredicateThenTheDelay) {
    std::vector<std::string> trace;
    bool busy = false;
    // The predicate captures busy by reference, so changing the flag later affects a routine that
    // is already waiting.
    auto run = [&] {
        Oxbe::Delegate::QueueSchedule(
            host, 0.5f, [&] { trace.push_back("callback"); }, [&] { trace.push_back("queue"); },
            [&] { return busy; });
    };
    run();
    EXPECT_EQ(trace, std::vector<std::string>{"queue"}) << "a false predicate queues at once";
    // The checks fall at 0.4 and 0.6 seconds, on either side of the 0.5 delay. Landing exactly on
    // it would leave the result to float rounding.
    Run(0.4f);
    EXPECT_EQ(trace.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"queue", "callback"}));

    trace.clear();
    busy = true;
    run();
    Run(1.0f);
    EXPECT_TRUE(trace.empty()) << "waits while the predicate holds";
    busy = false;
    // A single frame is enough for the predicate to be asked again. The delay starts here, so the
    // second spent waiting does not shorten it.
    world.Frame(0.1f);
    EXPECT_EQ(trace, std::vector<std::string>{"queue"});
    Run(0.6f);
    EXPECT_EQ(trace, (std::vector<std::string>{"queue", "callback"}));
}

TEST_F(Timed, RoutinesStopWithTheirObjectAndNeedABehaviour) {
    int fired = 0;
    Oxbe::Delegate::Schedule(host, 0.5f, [&] { ++fired; });
    // Deactivating drops the routine for good: switching the object back on does not resume it.
    host->object().SetActive(false);
    host->object().SetActive(true);
    Run(1.0f);
    EXPECT_EQ(fired, 0);

    LogCapture log;
    EXPECT_FALSE(Oxbe::Delegate::Schedule(nullptr, 0.5f, [&] { ++fired; }));
    EXPECT_FALSE(Oxbe::Corountine::Invoke(Oxbe::Delegate::ISchedule(0.1f, nullptr), nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // Invoke starts a built routine and returns its handle, which stops it.
    engine::RoutineId id =
        Oxbe::Corountine::Invoke(Oxbe::Delegate::IScheduleScaled(0.5f, [&] { ++fired; }), host);
    EXPECT_TRUE(id);
    host->StopRoutine(id);
    Run(1.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(Timed, SchedulerComponentActsAfterEachEnable) {
    engine::Object* popup = world.CreateObject("popup");
    // Inactive before the component is added, so time and Event are set before the first enable
    // starts the countdown.
    popup->SetActive(false);
    auto* s = popup->AddComponent<Oxbe::Scheduler>();
    s->scheduler.time = 0.5f;
    s->scheduler.Event = Oxbe::Scheduler::Event::Deactive;
    world.clock().timeScale = 0; // real time: unaffected
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup->SetActive(true);
        Run(0.3f);
        EXPECT_TRUE(popup->activeSelf());
        Run(0.3f);
        EXPECT_FALSE(popup->activeSelf());
    }
    s->scheduler.Event = Oxbe::Scheduler::Event::Destroy;
    // The handle turns false once the object is destroyed, whereas the raw popup pointer must not
    // be used after that run.
    auto h = popup->handle();
    popup->SetActive(true);
    Run(0.7f);
    EXPECT_FALSE(h);
}

// ---- interface hit test ------------------------------------------------------------

// Answers a hit for points inside one rectangle, as an interface event system would.
struct FakeEventSystem {
    glm::vec2 min, max;
    std::vector<int> RaycastAll(glm::vec2 p) const {
        // Edges count as inside, so (100, 50) is a hit on the 100 by 50 rectangle while (10, 60)
        // misses.
        if (p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y)
            return {1};
        return {};
    }
};

TEST(OxbeBool, PointerOverUIObjectAnswersForTheGivenPoint) {
    const FakeEventSystem es{{0, 0}, {100, 50}};
    EXPECT_TRUE(Oxbe::Bool::IsPointerOverUIObject(&es, glm::vec2(10, 10)));
    EXPECT_TRUE(Oxbe::Bool::IsPointerOverUIObject(&es, 100.0f, 50.0f));
    EXPECT_FALSE(Oxbe::Bool::IsPointerOverUIObject(&es, 10.0f, 60.0f));
    LogCapture log;
    EXPECT_FALSE(Oxbe::Bool::IsPointerOverUIObject(static_cast<const FakeEventSystem*>(nullptr),
                                                   10.0f, 10.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
