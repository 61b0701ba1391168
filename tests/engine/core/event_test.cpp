#include "engine/core/event.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using engine::Event;

namespace {
struct Listener {
    std::vector<int>* out;
    int id;
    void On(int v) { out->push_back(id * 100 + v); }
};
} // namespace

TEST(Event, OrderIdentityAndRemovalDuringInvoke) {
    Event<int> ev;
    std::vector<int> got;
    Listener a{&got, 1}, b{&got, 2};
    ev.Add(&a, &Listener::On);
    Event<int>::Key self{};
    self = ev.Add([&](int v) {
        got.push_back(v);
        ev.Remove(self);           // removes itself
        ev.Remove(&b, &Listener::On); // and a later handler, which must not run
    });
    ev.Add(&b, &Listener::On);
    ev.Invoke(7);
    EXPECT_EQ(got, (std::vector<int>{107, 7}));
    got.clear();
    ev.Invoke(8);
    EXPECT_EQ(got, (std::vector<int>{108}));
    EXPECT_FALSE(ev.Remove(&b, &Listener::On)) << "already gone";
    ev.Add(&a, &Listener::On);
    EXPECT_TRUE(ev.Remove(&a, &Listener::On));
    EXPECT_EQ(ev.Count(), 1u) << "one removal drops one subscription of that identity";
}

TEST(Event, ThrowingHandlerDoesNotStopTheRest) {
    Event<> ev;
    int ran = 0;
    ev.Add([] { throw std::runtime_error("bad listener"); });
    ev.Add([&] { ++ran; });
    engine::LogCapture log;
    ev.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad listener"));
}

TEST(Event, RemoveAllByOwnerAndSetReplaces) {
    Event<> ev;
    int a = 0, b = 0;
    int owner;
    ev.Add(&owner, [&] { ++a; });
    ev.Add(&owner, [&] { ++a; });
    ev.Add([&] { ++b; });
    ev.RemoveAll(&owner);
    ev.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ev.Set([&] { b += 10; });
    ev.Invoke();
    EXPECT_EQ(b, 11);
}
