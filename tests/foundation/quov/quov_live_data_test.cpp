#include "foundation/quov/quov_live_data.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// A value kept in a little store by name, as the lucky wheel keeps its values.
class LiveValue : public ::testing::Test {
protected:
    QuovLiveData<std::int64_t> Make() {
        return QuovLiveData<std::int64_t>(
            "TimeUseLuckyWheel",
            [this](QuovLiveData<std::int64_t>& data) {
                ++saves;
                store[data.name] = data.Get();
            },
            [this](QuovLiveData<std::int64_t>& data) {
                ++loads;
                auto it = store.find(data.name);
                return it == store.end() ? std::int64_t{86400} : it->second;
            });
    }

    std::map<std::string, std::int64_t> store;
    int saves = 0;
    int loads = 0;
};

TEST_F(LiveValue, LoadsOnceAtTheFirstReadOfAnyKind) {
    store["TimeUseLuckyWheel"] = 42;
    auto value = Make();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(value.Get(), 42);
    value.Notify();
    value.Binding([](const std::int64_t&) {});
    EXPECT_EQ(value.Get(), 42);
    EXPECT_EQ(loads, 1);

    auto fresh = Make();
    store.clear();
    EXPECT_EQ(fresh.Get(), 86400);
}

// A write before the first read is saved as written; the first read then runs the
// load, which brings the saved value back.
TEST_F(LiveValue, WriteBeforeTheFirstReadIsSavedAndLoadedBack) {
    store["TimeUseLuckyWheel"] = 7;
    auto value = Make();
    value.Set(100);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(store["TimeUseLuckyWheel"], 100);
    EXPECT_EQ(value.Get(), 100);
    EXPECT_EQ(loads, 1);

    // With a loader that ignores the store, a notifying write ends with the loaded value.
    QuovLiveData<int> plain("plain", nullptr, [](QuovLiveData<int>&) { return 5; });
    plain.Set(9, true);
    EXPECT_EQ(plain.Get(), 5);
}

TEST_F(LiveValue, ListenersHearBindingAndNotifyingWritesOnly) {
    auto value = Make();
    std::vector<std::int64_t> heard;
    value.Binding([&](const std::int64_t& v) { heard.push_back(v); });
    value.Set(1);
    value.Set(2, true);
    value.Set(3, false);
    value.Set(4, true);
    EXPECT_EQ(heard, (std::vector<std::int64_t>{86400, 2, 4}));
    EXPECT_EQ(store["TimeUseLuckyWheel"], 4);
    EXPECT_EQ(saves, 4);
}

TEST_F(LiveValue, SameHandleTwiceRunsTwiceAndUnbindingRemovesOne) {
    QuovLiveData<bool> status("SpiningStatus", nullptr, nullptr);
    int calls = 0;
    auto handle = status.Binding([&](const bool&) { ++calls; });
    status.Binding(handle);
    EXPECT_EQ(calls, 2);
    status.Set(true, true);
    EXPECT_EQ(calls, 4);
    status.UnBinding(handle);
    status.Set(false, true);
    EXPECT_EQ(calls, 5);
    status.UnBinding(handle);
    status.UnBinding(handle);
    status.Set(true, true);
    EXPECT_EQ(calls, 5);
}

TEST_F(LiveValue, EmptyListenersAreSkippedWithALogLine) {
    QuovLiveData<int> value("count", nullptr, nullptr);
    engine::LogCapture log;
    value.Binding(QuovLiveData<int>::Callback{});
    int heard = 0;
    value.Binding([&](const int& v) { heard = v; });
    value.Set(3, true);
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "empty listener"));
}

// A listener that unbinds itself while being told does not disturb the others.
TEST_F(LiveValue, ListenerThatUnbindsItselfDuringNotifyIsSafe) {
    QuovLiveData<int> value("count", nullptr, nullptr);
    std::vector<int> order;
    QuovLiveData<int>::Handle self;
    self = value.Binding([&](const int& v) {
        order.push_back(-v);
        if (v > 0)
            value.UnBinding(self);
    });
    value.Binding([&](const int& v) { order.push_back(v); });
    value.Set(1, true);
    value.Set(2, true);
    EXPECT_EQ(order, (std::vector<int>{0, 0, -1, 1, 2}));
}

} // namespace
