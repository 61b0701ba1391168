/*
 * Drives the remote-configuration start-up with scripted services and checks that its completion
 * event is raised once, on success and on failure alike. Start-up goes from a dependency check
 * through defaults, fetch and activation, and then copies the ad values onto AdAssignment. An
 * Outcome carries both the scripted inputs and the expected results; Ready and Failed build the
 * two usual shapes, and Outcomes adjusts them. Two separate tests cover a check answered on
 * another thread and a start with no services configured.
 */
#include "services/ads/ad_assignment.h"
#include "services/remote/firebase_init.h"

#include "engine/core/main_thread.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/analytics/recording_crash_reporter.h"
#include "platform/analytics/scripted_remote_config.h"
#include "platform/analytics/service_app.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

using platform::DependencyStatus;

namespace {

// Answers the dependency check from a worker thread, as the real service does.
class WorkerThreadServiceApp final : public platform::ServiceApp {
public:
    // Destroying a std::thread that is still joinable ends the program, so a test that leaves
    // early, before calling Join, needs this.
    ~WorkerThreadServiceApp() override {
        if (worker_.joinable())
            worker_.join();
    }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        // The callback is moved into the thread because the parameter is gone once this function
        // returns.
        worker_ = std::thread([done = std::move(done)] { done(DependencyStatus::Available); });
    }
    bool DefaultAppExists() const override { return true; }
    // When this returns the callback has finished, so the test can inspect the component without
    // racing the worker.
    void Join() {
        if (worker_.joinable())
            worker_.join();
    }

private:
    std::thread worker_;
};

// Fails at the first step of the sequence. Fetch and Activate drop their callbacks, so a start-up
// that carried on after the exception would never complete through them.
class ThrowingRemoteConfig final : public platform::RemoteConfig {
public:
    void SetDefaults(const platform::RemoteDefaults&, std::function<void(bool)>) override {
        throw std::runtime_error("defaults refused by the service");
    }
    void Fetch(double, std::function<void(const platform::RemoteFetchResult&)>) override {}
    void Activate(std::function<void(bool)>) override {}
    bool GetBool(const std::string&) const override { return false; }
    std::int64_t GetLong(const std::string&) const override { return 0; }
    double GetDouble(const std::string&) const override { return 0; }
    std::string GetString(const std::string&) const override { return {}; }
    platform::RemoteValueSource Source(const std::string&) const override {
        return platform::RemoteValueSource::Static;
    }
};

// The defaults describe a failed start with healthy inputs: not ready, one error line, facade
// values untouched. A failure case therefore changes just the input that breaks.
struct Outcome {
    const char* name = "";
    DependencyStatus status = DependencyStatus::Available;
    bool appExists = true;
    bool defaultsOk = true;
    bool throwOnDefaults = false;
    std::optional<std::string> fetchError;
    std::map<std::string, std::string> server;
    // Expected.
    bool ready = false;
    int adInterval = 5; // the facade's own defaults stay on failure
    bool collab = false;
    bool breakAds = true;
    int breakInterval = 45;
    int errorLines = 1;
};

// Carries the parameter type and nothing else; the test body builds its own services for each
// outcome.
class RemoteOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(RemoteOutcome, RaisesTheCompletionOnceAndCopiesTheAdValues) {
    const Outcome& o = GetParam();
    engine::MainThread::Clear();
    engine::Log::SetEcho(false);
    platform::LocalServiceApp app(o.status, o.appExists);
    platform::RecordingAnalytics analytics;
    platform::RecordingCrashReporter crash;
    platform::ScriptedRemoteConfig scripted;
    scripted.defaults_ok = o.defaultsOk;
    scripted.fetch_error = o.fetchError;
    scripted.server = o.server;
    ThrowingRemoteConfig throwing;
    engine::LogCapture log;
    engine::World world;
    auto* ads = world.CreateObject("AdAssignment")->AddComponent<AdAssignment>();
    auto* remote = world.CreateObject("FirebaseInit")->AddComponent<FirebaseInit>();
    // The two configurations are unrelated types to the conditional operator, so one side is cast
    // to the shared base to give the expression a type.
    remote->Configure(&app, &analytics, &crash,
                      o.throwOnDefaults ? static_cast<platform::RemoteConfig*>(&throwing)
                                        : &scripted);
    int raised = 0;
    bool readyWhenRaised = false;
    // Listeners may read isFirebaseReady from inside the event, so it has to hold its final value
    // before the event is raised.
    remote->OnFetchComplete.Add([&] {
        ++raised;
        readyWhenRaised = remote->isFirebaseReady;
    });
    for (int i = 0; i < 20; ++i)
        world.Frame(1.0f / 60);
    // This applies after a failed start as well. The refusal must raise nothing and log no error,
    // since the counts below cover both attempts.
    remote->InitializeFirebase(); // a second start-up is refused
    for (int i = 0; i < 5; ++i)
        world.Frame(1.0f / 60);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(remote->isFirebaseReady, o.ready);
    EXPECT_EQ(readyWhenRaised, o.ready);
    EXPECT_FALSE(remote->isInitializing);
    EXPECT_EQ(ads->ad_interval, o.adInterval);
    EXPECT_EQ(ads->ad_CollabBanner, o.collab);
    EXPECT_EQ(ads->UseBreakAds, o.breakAds);
    EXPECT_EQ(remote->interstitial_break_interval, o.breakInterval);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), o.errorLines);
    if (o.ready) {
        EXPECT_TRUE(analytics.CollectionEnabled());
        EXPECT_TRUE(crash.UncaughtExceptionsFatal());
        // One pass through the sequence is expected, which also shows that the second start never
        // reached the service.
        EXPECT_EQ(scripted.Calls(),
                  (std::vector<std::string>{"SetDefaults", "Fetch 0", "Activate"}));
    }
}

// Builds a successful outcome. Unlike a failure it expects no error lines and needs all four ad
// values spelled out, because they replace the facade's own.
Outcome Ready(const char* name, std::map<std::string, std::string> server, int interval,
              bool collab, bool breakAds, int breakInterval) {
    Outcome o;
    o.name = name;
    o.server = std::move(server);
    o.ready = true;
    o.adInterval = interval;
    o.collab = collab;
    o.breakAds = breakAds;
    o.breakInterval = breakInterval;
    o.errorLines = 0;
    return o;
}

Outcome Failed(const char* name) {
    Outcome o;
    o.name = name;
    return o;
}

std::vector<Outcome> Outcomes() {
    std::vector<Outcome> v;
    // With nothing on the server the interval is 120, from the defaults handed to the service, and
    // not the 5 that AdAssignment starts with. This tells a completed copy from one that never
    // ran.
    v.push_back(Ready("ServerWithoutValuesGivesTheDefaults", {}, 120, false, true, 45));
    // A fractional interval is cut, not rounded: 90.7 becomes 90.
    v.push_back(Ready("ServerValues",
                      {{"SW_ad_interval", "90.7"},
                       {"SW_ad_collab_banner", "true"},
                       {"SW_use_break_ads", "false"},
                       {"SW_interstitial_break_interval", "30"}},
                      90, true, false, 30));
    // Refused defaults do not count as a failure. The fetch goes on, the server's 60 is used, and
    // the other values come out the same as when the defaults are accepted.
    Outcome refused =
        Ready("DefaultsRefusedStillFetches", {{"SW_ad_interval", "60"}}, 60, false, true, 45);
    refused.defaultsOk = false;
    v.push_back(refused);
    Outcome deps = Failed("DependenciesUnavailable");
    deps.status = DependencyStatus::UnavailableMissing;
    v.push_back(deps);
    Outcome noApp = Failed("NoDefaultApp");
    noApp.appExists = false;
    v.push_back(noApp);
    Outcome fetch = Failed("FetchFails");
    fetch.fetchError = "network down";
    v.push_back(fetch);
    Outcome thrown = Failed("ServiceThrows");
    thrown.throwOnDefaults = true;
    v.push_back(thrown);
    return v;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the name strings must keep to that.
INSTANTIATE_TEST_SUITE_P(FirebaseInit, RemoteOutcome, ::testing::ValuesIn(Outcomes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirebaseInit, WorkerThreadCheckIsFinishedOnTheMainThread) {
    engine::MainThread::Clear();
    engine::Log::SetEcho(false);
    WorkerThreadServiceApp app;
    platform::RecordingAnalytics analytics;
    platform::RecordingCrashReporter crash;
    platform::ScriptedRemoteConfig scripted;
    engine::World world;
    auto* remote = world.CreateObject("FirebaseInit")->AddComponent<FirebaseInit>();
    remote->Configure(&app, &analytics, &crash, &scripted);
    const auto mainThread = std::this_thread::get_id();
    std::thread::id raisedOn;
    remote->OnFetchComplete.Add([&] { raisedOn = std::this_thread::get_id(); });
    world.Frame(1.0f / 60); // Start: the check goes to the worker
    app.Join();
    // The worker has already answered at this point, so an empty status proves that the result was
    // queued for the main thread. The frames that follow deliver it.
    EXPECT_FALSE(remote->dependencyStatus.has_value()) << "nothing written from the worker";
    EXPECT_TRUE(remote->isInitializing);
    for (int i = 0; i < 10; ++i)
        world.Frame(1.0f / 60);
    EXPECT_EQ(remote->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(remote->isFirebaseReady);
    EXPECT_EQ(raisedOn, mainThread);
}

TEST(FirebaseInit, WithoutServicesTheLoadingSceneStillGoesOn) {
    engine::MainThread::Clear();
    engine::Log::SetEcho(false);
    engine::World world;
    auto* remote = world.CreateObject("FirebaseInit")->AddComponent<FirebaseInit>();
    int raised = 0;
    remote->OnFetchComplete.Add([&] { ++raised; });
    // Configure was never called. The event must still be raised, or whoever waits for it would be
    // stuck, but the ready flag stays false.
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(remote->isFirebaseReady);
}

} // namespace
