/*
 * Runs the remote-configuration start-up as a chain of callbacks: dependency check, defaults,
 * fetch, activation, then a copy of the values into AdAssignment. Each step starts the next from
 * its completion, so a step that fails stops the chain by calling Fail. Success and failure both
 * end in RaiseFetchComplete, and completeRaised_ then makes late callbacks return without effect.
 * The callbacks hold a handle instead of a raw this, because the component may be gone when the
 * service answers.
 */
#include "services/remote/firebase_init.h"

#include "services/ads/ad_assignment.h"

#include "engine/core/main_thread.h"
#include "engine/log/log.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/analytics/remote_config.h"

#include <cmath>
#include <exception>
#include <limits>

namespace {

// Clamps before the cast, since converting an out-of-range double to int is undefined behaviour.
// 45.9 gives 45, -2.7 gives -2, 1e12 gives 2147483647, and NaN or an infinity gives 0.
int TruncatedInt(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::fmax(lo, std::fmin(hi, value))));
}

const char* BoolText(bool v) {
    return v ? "true" : "false";
}

} // namespace

void FirebaseInit::Configure(platform::ServiceApp* app, platform::Analytics* analytics,
                             platform::CrashReporter* crash, platform::RemoteConfig* remote) {
    // The pointers are borrowed, and they must be set before Start runs, because a null app_ ends
    // the only start-up attempt in Fail.
    app_ = app;
    analytics_ = analytics;
    crash_ = crash;
    remote_ = remote;
}

void FirebaseInit::Start() {
    // A duplicate component that is not the singleton instance starts nothing.
    if (Instance() == this)
        InitializeFirebase();
}

void FirebaseInit::InitializeFirebase() {
    // Once per run: nothing is fetched again, and the completion is raised once.
    if (isInitializing || started_)
        return;
    // started_ is not cleared again, so a failed start-up is not retried by a second call.
    started_ = true;
    isInitializing = true;
    if (!app_) {
        Fail("FirebaseInit: no service app configured");
        return;
    }
    try {
        // The check may finish on a worker thread: only a handle and the status
        // cross over, and the state is written on the main thread.
        app_->CheckAndFixDependencies(
            [self = handleAs<FirebaseInit>()](platform::DependencyStatus status) {
                engine::MainThread::Post([self, status] {
                    FirebaseInit* me = self.get();
                    if (me && !me->completeRaised_)
                        me->OnDependencies(status);
                });
            });
    } catch (const std::exception& e) {
        Fail(std::string("FirebaseInit: dependency check failed: ") + e.what());
    }
}

// Runs on the main thread, posted from the dependency check. Analytics and crash reporting are
// optional here, while a missing remote_ fails in SetDefaults.
void FirebaseInit::OnDependencies(platform::DependencyStatus status) {
    dependencyStatus = status;
    if (status != platform::DependencyStatus::Available) {
        Fail(std::string("Could not resolve all Firebase dependencies: ") +
             platform::DependencyStatusName(status));
        return;
    }
    try {
        if (!app_->DefaultAppExists()) {
            Fail("FirebaseInit: the service's default app does not exist");
            return;
        }
        engine::Log::Info("Firebase dependencies available");
        if (analytics_)
            analytics_->SetCollectionEnabled(true);
        if (crash_) {
            crash_->SetUncaughtExceptionsFatal(true);
            crash_->SetCollectionEnabled(true);
        }
        SetDefaults();
        // This can run while the fetch is still pending, so it does not mean the values have
        // arrived; isFirebaseReady tells that. A second InitializeFirebase in that gap is held off
        // by started_.
        isInitializing = false;
    } catch (const std::exception& e) {
        Fail(std::string("FirebaseInit: start-up failed: ") + e.what());
    }
}

void FirebaseInit::SetDefaults() {
    if (!remote_) {
        Fail("FirebaseInit: no remote configuration configured");
        return;
    }
    try {
        platform::RemoteDefaults defaults;
        // These defaults belong to the service and reach the members only through ActivateValues.
        // A start-up that fails earlier leaves ad_interval at its own initial 180, not at this
        // 120.
        defaults[kAdIntervalKey] = std::int64_t{120};
        defaults[kCollabBannerKey] = false;
        defaults[kUseBreakAdsKey] = true;
        defaults[kBreakIntervalKey] = std::int64_t{45};
        remote_->SetDefaults(defaults, [self = handleAs<FirebaseInit>()](bool ok) {
            FirebaseInit* me = self.get();
            if (!me || me->completeRaised_) // the start-up already ended
                return;
            // Refused defaults are only logged; the fetch still goes ahead.
            if (!ok)
                engine::Log::Warning("FirebaseInit: the service refused the defaults");
            engine::Log::Info("Remote Config defaults set.");
            me->FetchDataAsync();
        });
    } catch (const std::exception& e) {
        Fail(std::string("FirebaseInit: setting the defaults failed: ") + e.what());
    }
}

void FirebaseInit::FetchDataAsync() {
    try {
        remote_->Fetch(
            0.0, [self = handleAs<FirebaseInit>()](const platform::RemoteFetchResult& result) {
                FirebaseInit* me = self.get();
                if (!me || me->completeRaised_) // the start-up already ended
                    return;
                // A failed fetch ends the start-up without activating anything, so the members and
                // the facade keep what they had.
                if (!result.ok)
                    me->Fail("FirebaseInit: fetch failed: " + result.error);
                else
                    me->ActivateValues();
            });
    } catch (const std::exception& e) {
        Fail(std::string("FirebaseInit: fetch failed: ") + e.what());
    }
}

void FirebaseInit::ActivateValues() {
    try {
        // The flag passed to the callback is not looked at: the values are read whether it is true
        // or false.
        remote_->Activate([self = handleAs<FirebaseInit>()](bool) {
            FirebaseInit* me = self.get();
            if (!me || me->completeRaised_) // the start-up already ended
                return;
            // The callback needs its own try, because the outer one no longer covers it once
            // Activate has returned. If a read throws, fields assigned before it keep their new
            // values, but the return comes before the facade is touched.
            try {
                platform::RemoteConfig& rc = *me->remote_;
                me->ad_interval = TruncatedInt(rc.GetDouble(kAdIntervalKey));
                me->ad_CollabBanner = rc.GetBool(kCollabBannerKey);
                me->use_break_ads = rc.GetBool(kUseBreakAdsKey);
                me->interstitial_break_interval = TruncatedInt(rc.GetDouble(kBreakIntervalKey));
            } catch (const std::exception& e) {
                me->Fail(std::string("FirebaseInit: reading the values failed: ") + e.what());
                return;
            }
            // Three of the four values are copied; interstitial_break_interval stays in this
            // component. Without a facade the start-up still counts as a success.
            if (AdAssignment* ads = AdAssignment::Instance()) {
                ads->ad_interval = me->ad_interval;
                ads->ad_CollabBanner = me->ad_CollabBanner;
                ads->UseBreakAds = me->use_break_ads;
            } else {
                engine::Log::Warning("FirebaseInit: no advertising facade to take the values");
            }
            engine::Log::Info("ad_interval = " + std::to_string(me->ad_interval) +
                              " ad_collaboration = " + BoolText(me->ad_CollabBanner) +
                              " use_break_ads = " + BoolText(me->use_break_ads) +
                              " interstitial_break_interval = " +
                              std::to_string(me->interstitial_break_interval));
            // Set before the event is raised, so handlers of OnFetchComplete already see the ready
            // state and the new values.
            me->isFirebaseReady = true;
            me->RaiseFetchComplete();
        });
    } catch (const std::exception& e) {
        Fail(std::string("FirebaseInit: activation failed: ") + e.what());
    }
}

// Common end of every failing step. Both flags are settled before the event goes out, so a handler
// can tell failure from success by IsFirebaseAvailable.
void FirebaseInit::Fail(const std::string& message) {
    engine::Log::Error(message);
    isFirebaseReady = false;
    isInitializing = false;
    RaiseFetchComplete();
}

void FirebaseInit::RaiseFetchComplete() {
    if (completeRaised_)
        return;
    // Marked before Invoke, so a handler that leads back here cannot raise the event a second
    // time.
    completeRaised_ = true;
    OnFetchComplete.Invoke();
}
