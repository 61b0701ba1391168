#pragma once
// A headless world with the advertising facade, the ad-error popup and a
// started remote configuration on scripted services, driven frame by frame on
// the simulated clock, with an injected wall clock.
#include "services/ads/ad_assignment.h"
#include "services/ads/ads_error_popup.h"
#include "services/remote/firebase_init.h"

#include "engine/core/main_thread.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/analytics/recording_crash_reporter.h"
#include "platform/analytics/scripted_remote_config.h"
#include "platform/analytics/service_app.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace svctest {

constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i)
        world.Frame(kFrame);
}

inline void RunSeconds(engine::World& world, double seconds) {
    RunFrames(world, static_cast<int>(std::lround(seconds * 60.0)));
}

inline Tools::ConfigureAds TestAdsConfig() {
    Tools::ConfigureAds c;
    c.app_key = "test-app-key";
    c.banner_unit = "banner-unit";
    c.collapsible_banner_unit = "collab-unit";
    c.interstitial_unit = "inter-unit";
    c.rewarded_unit = "reward-unit";
    c.app_open_unit = "open-unit";
    return c;
}

inline int CountPrefix(const std::vector<std::string>& lines, std::string_view prefix) {
    int n = 0;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0)
            ++n;
    return n;
}

// Members are declared so the world goes first and the services outlive it.
struct ServicesRig {
    platform::ScriptedAdsSdk sdk;
    platform::RecordingAnalytics analytics;
    platform::RecordingCrashReporter crash;
    platform::ScriptedRemoteConfig remote;
    platform::LocalServiceApp app;
    engine::Prefs prefs;
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
    engine::World world;
    FirebaseInit* firebase = nullptr;
    AdAssignment* ads = nullptr;
    AdsErrorPopup* errorPopup = nullptr;

    // `fill`: whether the SDK fills the loads the facade makes by itself.
    explicit ServicesRig(bool fill = true) {
        engine::MainThread::Clear();
        engine::Log::SetEcho(false); // tests read the log through captures
        sdk.fill = fill;
        firebase = world.CreateObject("FirebaseInit")->AddComponent<FirebaseInit>();
        firebase->Configure(&app, &analytics, &crash, &remote);
        ads = world.CreateObject("AdAssignment")->AddComponent<AdAssignment>();
        ads->Configure(&sdk, &analytics, TestAdsConfig());
        ads->SetWallClock([this] { return now; });
        errorPopup = world.CreateObject("AdsErrorPopup")->AddComponent<AdsErrorPopup>();
        // The app forwards the SDK's focus changes as application focus.
        sdk.focus_changed.Add([this](bool focused) { world.SendApplicationFocus(focused); });
        sdk.Initialize({}, nullptr);
        for (int i = 0; i < 30 && !firebase->FetchCompleteRaised(); ++i)
            world.Frame(kFrame);
        world.Frame(kFrame);
    }

    void Wall(double seconds) {
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
    void Frames(int n) { RunFrames(world, n); }
    void Seconds(double s) { RunSeconds(world, s); }
    int Shows(std::string_view what) const {
        return CountPrefix(sdk.Calls(), std::string("Show ") + std::string(what));
    }
};

} // namespace svctest
