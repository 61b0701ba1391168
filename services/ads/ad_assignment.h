#pragma once
// The one place the game asks for advertising: interstitials, rewarded videos,
// the standard and collapsible banners and the app-open ad. Decides whether a
// request may be served now (test mode, spacing, break-ad mode), loads the
// full-screen formats, routes the SDK's completions back to the caller and sends
// the three advertising events.
#include "foundation/utils/mono_singleton.h"
#include "services/ads/configure_ads.h"

#include "platform/ads/ads_sdk.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Analytics;
class WebClient;
} // namespace platform

// A rewarded video that ends without its reward still counts as watched once it
// ran this long (real seconds from the show request): players who sat through
// most of it are not punished for a network that never reported the reward.
struct RewardedFailurePolicy {
    double countsAsWatchedAfterSeconds = 20.0;
    bool CountsAsWatched(double secondsSinceShow) const {
        return secondsSinceShow >= countsAsWatchedAfterSeconds;
    }
};

class AdAssignment : public MonoSingleton<AdAssignment> {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using Callback = std::function<void()>;

    // Authored.
    bool Testing = false; // no interstitial ever; rewarded requests succeed at once
    platform::BannerPosition bannerPosition = platform::BannerPosition::Bottom;
    RewardedFailurePolicy rewardedFailurePolicy;
    // Seconds between two load attempts of a format that failed to load.
    double loadRetrySeconds = 30.0;
    std::string onlineCheckUrl = "https://www.google.com/generate_204";

    // State.
    bool isWatchingInterstitial = false;
    bool isWatchingRewardedVideo = false;
    std::chrono::system_clock::time_point lastTimeShowInter{};
    std::chrono::system_clock::time_point lastTimeShowReward{};
    // Written by the remote configuration after a successful activation.
    int ad_interval = 5;
    bool ad_CollabBanner = false;
    bool UseBreakAds = true;
    bool canShowBreakAd = true;

    // The SDK must outlive this component (or be replaced by Configure(nullptr, ...)).
    // `analytics` may be null: the advertising events are then skipped.
    void Configure(platform::AdsSdk* sdk, platform::Analytics* analytics,
                   Tools::ConfigureAds config);
    // The device's local clock by default; tests inject their own.
    void SetWallClock(WallClock clock);
    // Used by CheckIsOnline only.
    void SetWebClient(platform::WebClient* web) { web_ = web; }

    void ShowInterstitial(const std::string& where, int level);
    // `onFail` runs when no video can be served (the ad-error popup opens too).
    void ShowRewardedVideo(Callback onComplete, Callback onFail, const std::string& where,
                           int level);
    // Called by the break-ad timer only.
    void ShowInterstitialBreak();

    void ShowBaseBanner();
    void HideBaseBanner();
    void ShowCollabBanner();
    void HideCollabBanner();
    // Initialises the collapsible banner (its unit id comes from the ads record).
    void InitAdMod();
    // Starts the SDK with the record's app key.
    void Init();

    bool IsInterstitialAdReady() const;
    bool IsRewardedAdReady() const;
    bool AnyAdsIsWatching() const { return isWatchingInterstitial || isWatchingRewardedVideo; }
    bool Ad_CollabBanner() const { return ad_CollabBanner; }

    static std::string RemoveSpaces(std::string_view text);
    void SetConsent(int) {}
    void OnActionCompletedAfterDelay(Callback callback, float seconds);
    // Reachability first, then a GET of `onlineCheckUrl` that may take 10 s of game time.
    void CheckIsOnline(std::function<void(bool)> completed);

    const Tools::ConfigureAds& config() const { return config_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Pending {
        Callback onClosed; // the ad was shown and closed
        Callback onFailed; // the ad could not be shown
    };
    struct PendingReward {
        Callback onComplete;
        Callback onFail;
        std::string where;
        double startedAt = 0;
        bool earned = false;
    };

    std::chrono::system_clock::time_point Now() const;
    double SecondsSince(std::chrono::system_clock::time_point t) const;
    bool AnalyticsReady() const;
    void LogAdEvent(const std::string& name);
    void OpenAdsErrorPopup();
    void RunFailure(const Callback& onFail);
    void ShowFullScreen(platform::AdFormat format, const std::string& placement);
    void ShowInterstitialWith(const std::string& placement, Pending pending);
    void FinishInterstitial(bool shown);
    void FinishRewarded(bool earned);
    void Subscribe();
    void Unsubscribe();
    void KeepLoaded();
    const std::string& UnitOf(platform::AdFormat format) const;

    platform::AdsSdk* sdk_ = nullptr;
    platform::Analytics* analytics_ = nullptr;
    platform::WebClient* web_ = nullptr;
    Tools::ConfigureAds config_;
    WallClock wallClock_;
    std::optional<Pending> interstitial_;
    std::optional<PendingReward> rewarded_;
    struct LoadSlot {
        bool loading = false;
        double retryAt = 0;
        bool missingUnitLogged = false;
    };
    std::array<LoadSlot, platform::kAdFormatCount> slots_{};
    // Set while a full-screen ad we asked for holds the screen: the focus regain
    // that follows its close is not an app return, so it gets no app-open ad.
    bool returningFromAd_ = false;
};
