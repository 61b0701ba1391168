#pragma once
// Start-up of the analytics, crash-reporting and remote-configuration service:
// dependency check, built-in defaults, fetch, activation, the copy of the
// advertising values into the facade, and OnFetchComplete raised exactly once on
// every outcome, always on the main thread.
#include "foundation/utils/mono_singleton.h"

#include "engine/core/event.h"
#include "platform/analytics/service_app.h"

#include <optional>
#include <string>

namespace platform {
class Analytics;
class CrashReporter;
class RemoteConfig;
} // namespace platform

class FirebaseInit : public MonoSingleton<FirebaseInit> {
public:
    static constexpr const char* kAdIntervalKey = "SW_ad_interval";
    static constexpr const char* kCollabBannerKey = "SW_ad_collab_banner";
    static constexpr const char* kUseBreakAdsKey = "SW_use_break_ads";
    static constexpr const char* kBreakIntervalKey = "SW_interstitial_break_interval";

    // Authored.
    int _adsCustom = 0;
    bool _ReduceWinPoint = true;
    int AdsCustom() const { return _adsCustom; }
    bool ReduceWinPoint() const { return _ReduceWinPoint; }

    // Last activated values.
    int ad_interval = 180;
    bool ad_CollabBanner = false;
    bool use_break_ads = true;
    int interstitial_break_interval = 45;
    int Ad_Interval() const { return ad_interval; }
    bool Ad_CollabBanner() const { return ad_CollabBanner; }
    bool Use_Break_Ads() const { return use_break_ads; }
    int Interstitial_Break_Interval() const { return interstitial_break_interval; }

    bool isFirebaseReady = false;
    bool IsFirebaseAvailable() const { return isFirebaseReady; }
    std::optional<platform::DependencyStatus> dependencyStatus;
    bool isInitializing = false;

    engine::Event<> OnFetchComplete;

    // The services must outlive this component. Without them the start-up fails
    // (logged) and OnFetchComplete is still raised.
    void Configure(platform::ServiceApp* app, platform::Analytics* analytics,
                   platform::CrashReporter* crash, platform::RemoteConfig* remote);

    // Runs the start-up once; Start calls it.
    void InitializeFirebase();
    bool FetchCompleteRaised() const { return completeRaised_; }

    void Start() override;

private:
    void OnDependencies(platform::DependencyStatus status);
    void SetDefaults();
    void FetchDataAsync();
    void ActivateValues();
    void Fail(const std::string& message);
    void RaiseFetchComplete();

    platform::ServiceApp* app_ = nullptr;
    platform::Analytics* analytics_ = nullptr;
    platform::CrashReporter* crash_ = nullptr;
    platform::RemoteConfig* remote_ = nullptr;
    bool started_ = false;
    bool completeRaised_ = false;
};
