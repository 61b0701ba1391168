/*
 * Exercises Event as a list of handlers that may change while it is being raised, and Connection
 * as the owner of one subscription. Handlers append to a shared vector or bump a counter, so the
 * tests can compare what ran and in which order. The first group uses keys, member identity and
 * owners for removal; the second ties removal to the lifetime of a connection. In both, a removal
 * made during Invoke takes effect in the same walk.
 */
#include "engine/core/event.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using engine::Event;

namespace {
// Values are recorded as id * 100 + v, so one number tells both the listener and the argument:
// listener 1 called with 7 leaves 107. The vector is borrowed and must outlive the listener's
// calls.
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
    // The key is declared before Add because the handler captures it by reference and needs it to
    // remove itself. It is filled in when Add returns, well before the first Invoke.
    Event<int>::Key self{};
    self = ev.Add([&](int v) {
        got.push_back(v);
        ev.Remove(self);              // removes itself
        ev.Remove(&b, &Listener::On); // and a later handler, which must not run
    });
    ev.Add(&b, &Listener::On);
    ev.Invoke(7);
    EXPECT_EQ(got, (std::vector<int>{107, 7}));
    got.clear();
    ev.Invoke(8);
    EXPECT_EQ(got, (std::vector<int>{108}));
    EXPECT_FALSE(ev.Remove(&b, &Listener::On)) << "already gone";
    // The same object and method are now subscribed twice. Removing by identity must take away one
    // of the two, not both.
    ev.Add(&a, &Listener::On);
    EXPECT_TRUE(ev.Remove(&a, &Listener::On));
    EXPECT_EQ(ev.Count(), 1u) << "one removal drops one subscription of that identity";
}

TEST(Event, ThrowingHandlerDoesNotStopTheRest) {
    Event<> ev;
    int ran = 0;
    // The throwing handler is added first, so the counter moves only if Invoke catches the
    // exception and carries on.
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
    // Only the address of `owner` matters, as a tag shared by the two handlers; its value is not
    // read.
    int owner = 0;
    ev.Add(&owner, [&] { ++a; });
    ev.Add(&owner, [&] { ++a; });
    ev.Add([&] { ++b; });
    ev.RemoveAll(&owner);
    ev.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Set discards the existing handlers before adding the new one. The counter goes from 1 to 11;
    // had the old handler still run, it would be 12.
    ev.Set([&] { b += 10; });
    ev.Invoke();
    EXPECT_EQ(b, 11);
}

// ---- scoped connections -------------------------------------------------------

TEST(EventConnection, LivesAsLongAsItsOwner) {
    Event<int> ev;
    std::vector<int> got;
    Listener a{&got, 1};
    {
        engine::Connection c = ev.Connect(&a, &Listener::On);
        engine::Connection plain = ev.Connect([&](int v) { got.push_back(v); });
        EXPECT_TRUE(c.connected());
        ev.Invoke(1);
        // A move hands the subscription over; the moved-from one owns nothing.
        engine::Connection moved = std::move(plain);
        EXPECT_FALSE(plain.connected());
        EXPECT_TRUE(moved.connected());
        ev.Invoke(2);
        // Assigning over a live connection drops what it held.
        c = std::move(moved);
        // The assignment has ended the member handler's subscription that `c` held, so only the
        // lambda answers and the trace gains 3 but not 103.
        ev.Invoke(3);
        EXPECT_EQ(ev.Count(), 1u);
    }
    EXPECT_TRUE(ev.Empty()) << "destroying the connection removed its handler";
    ev.Invoke(4);
    EXPECT_EQ(got, (std::vector<int>{101, 1, 102, 2, 3}));

    engine::Connection r = ev.Connect(&a, &Listener::On);
    r.reset();
    EXPECT_FALSE(r.connected());
    EXPECT_TRUE(ev.Empty());
    // The old API still removes a connected member handler by identity.
    engine::Connection byKey = ev.Connect(&a, &Listener::On);
    // Removal through the event ends the subscription underneath the connection, which must notice
    // this without being reset itself.
    EXPECT_TRUE(ev.Remove(&a, &Listener::On));
    EXPECT_FALSE(byKey.connected());
}

TEST(EventConnection, EventGoneFirstLeavesAnInertConnection) {
    engine::Connection c;
    {
        Event<> ev;
        // The connection is declared outside the block so that it outlives the event it is
        // attached to.
        c = ev.Connect([] {});
        EXPECT_TRUE(c);
    }
    EXPECT_FALSE(c.connected());
    c.Disconnect(); // must not touch the dead event
    c.reset();

    // A moved event takes its handlers and their connections along.
    Event<> source;
    int n = 0;
    engine::Connection kept = source.Connect([&] { ++n; });
    Event<> target = std::move(source);
    // The moved-from event can still be raised and has no handlers, so `n` ends at 1 rather than
    // 2. Resetting `kept` afterwards must act on `target`, where the handler now lives.
    source.Invoke();
    target.Invoke();
    EXPECT_EQ(n, 1);
    kept.reset();
    EXPECT_TRUE(target.Empty());
}

// A handler that drops itself still finishes its own call, so index 0 appears in every first run.
// In the case of a later one, the second raise resets a connection that is already empty, which
// has no effect.
TEST(EventConnection, DisconnectDuringRaise) {
    // Each case: which connections the first handler drops while the event runs.
    struct Case {
        const char* name;
        std::vector<int> drop;
        std::vector<int> firstRun;
        std::vector<int> secondRun;
    };
    const std::vector<Case> cases = {
        {"itself", {0}, {0, 1, 2}, {1, 2}},
        {"a later one", {2}, {0, 1}, {0, 1}},
        {"all", {0, 1, 2}, {0}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Event<> ev;
        std::vector<int> ran;
        // The vector gets its full size up front, as the first handler captures it by reference
        // and indexes into it while the event runs.
        std::vector<engine::Connection> conns(3);
        conns[0] = ev.Connect([&] {
            ran.push_back(0);
            for (int i : k.drop)
                conns[static_cast<size_t>(i)].reset();
        });
        conns[1] = ev.Connect([&] { ran.push_back(1); });
        conns[2] = ev.Connect([&] { ran.push_back(2); });
        ev.Invoke();
        EXPECT_EQ(ran, k.firstRun);
        ran.clear();
        ev.Invoke();
        EXPECT_EQ(ran, k.secondRun);
    }

    // A handler that destroys the event it runs in: the walk finishes on its snapshot.
    auto ev = std::make_unique<Event<>>();
    int later = 0;
    // The lambda captures the unique_ptr by reference, so the event is deleted while its Invoke is
    // still on the stack. Unlike a handler that was disconnected, the one behind it still runs,
    // and its connection then reads as disconnected.
    engine::Connection killer = ev->Connect([&] { ev.reset(); });
    engine::Connection after = ev->Connect([&] { ++later; });
    ev->Invoke();
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(after.connected());
}
