/*
 * Loads full-screen ads ahead of time, shows them on request and tells the caller how they ended.
 * Configure ties the object to an SDK and its events, and Update keeps asking for whatever is not
 * loaded. A Show method checks its conditions, stores the caller's callbacks as pending and starts
 * the ad; the SDK's closed or failed event later reaches FinishInterstitial or FinishRewarded,
 * which clears the pending state and runs the matching callback. Banners go through separate
 * inline calls, and the online check runs as a routine.
 */
#include "services/ads/ad_assignment.h"

#include "services/ads/ads_error_popup.h"
#include "services/ads/collapsible_banner_ads.h"
#include "services/remote/firebase_init.h"

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "platform/analytics/analytics.h"
#include "platform/web/web_client.h"

#include <cctype>
#include <memory>

using platform::AdFormat;

namespace {

// The formats that are preloaded and listened to. Banners are not among them: they use the SDK's
// inline calls.
constexpr AdFormat kFullScreenFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::AppOpen};

// The enum value serves as the index into slots_.
int Index(AdFormat f) {
    return static_cast<int>(f);
}

// Clock for load retries and for the time a video was watched; the intervals between ads use Now()
// instead.
double Realtime() {
    return engine::Time::realtimeSinceStartup();
}

// The callback is taken by value because the routine goes on after the call that started it has
// returned; a reference would dangle.
engine::Routine CallAfter(std::function<void()> callback, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (callback)
        callback();
}

// Shared by the web callback, which writes it, and PollOnline, which reads it each frame.
struct OnlineCheck {
    bool done = false;
    bool ok = false;
};

// Ends on an answer or after 10 seconds, whichever comes first. Running out of time leaves `done`
// false, so it reports offline.
engine::Routine PollOnline(std::shared_ptr<OnlineCheck> check,
                           std::function<void(bool)> completed) {
    const float sentAt = engine::Time::time();
    while (!check->done && engine::Time::time() - sentAt < 10.0f)
        co_await engine::NextFrame{};
    if (completed)
        completed(check->done && check->ok);
}

} // namespace

void AdAssignment::Configure(platform::AdsSdk* sdk, platform::Analytics* analytics,
                             Tools::ConfigureAds config) {
    // Must come before sdk_ changes, or the handlers would stay registered with the old SDK.
    // Clearing the slots below also forgets retry times and the logged warnings.
    Unsubscribe();
    sdk_ = sdk;
    analytics_ = analytics;
    config_ = std::move(config);
    slots_ = {};
    Subscribe();
}

void AdAssignment::SetWallClock(WallClock clock) {
    wallClock_ = std::move(clock);
}

void AdAssignment::Start() {
    // The first interstitial and the first rewarded video both wait a full interval.
    lastTimeShowInter = Now();
    lastTimeShowReward = Now();
}

void AdAssignment::Update() {
    KeepLoaded();
}

void AdAssignment::OnDestroy() {
    // The handlers capture `this`, so they must be gone before the object is.
    Unsubscribe();
}

std::chrono::system_clock::time_point AdAssignment::Now() const {
    // A clock set through SetWallClock replaces the system clock for all interval checks.
    return wallClock_ ? wallClock_() : std::chrono::system_clock::now();
}

double AdAssignment::SecondsSince(std::chrono::system_clock::time_point t) const {
    return std::chrono::duration<double>(Now() - t).count();
}

// "Level Win" becomes "LevelWin". The result is the placement name and, for rewarded requests, the
// start of the analytics event name.
std::string AdAssignment::RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

// --- loading ---------------------------------------------------------------

const std::string& AdAssignment::UnitOf(AdFormat format) const {
    // Static, so the reference returned for a format without a unit stays valid.
    static const std::string none;
    switch (format) {
    case AdFormat::Interstitial:
        return config_.interstitial_unit;
    case AdFormat::Rewarded:
        return config_.rewarded_unit;
    case AdFormat::AppOpen:
        return config_.app_open_unit;
    default:
        return none;
    }
}

// The SDK serves only what was loaded: keep one ad of each full-screen format
// ready, and wait a while after a failed load before asking again.
void AdAssignment::KeepLoaded() {
    if (!sdk_ || !sdk_->Initialized())
        return;
    for (AdFormat f : kFullScreenFormats) {
        LoadSlot& slot = slots_[Index(f)];
        // At most one load per format is under way. If loadRetrySeconds were 30, a load failing at
        // 100 s would not be repeated before 130 s.
        if (slot.loading || sdk_->IsLoaded(f) || Realtime() < slot.retryAt)
            continue;
        const std::string& unit = UnitOf(f);
        if (unit.empty()) {
            // This point is reached again on later updates, so the flag limits the warning to once
            // per format until Configure resets the slots.
            if (!slot.missingUnitLogged)
                engine::Log::Warning(std::string("AdAssignment: no ") + platform::AdFormatName(f) +
                                     " unit id in the ads record; none requested");
            slot.missingUnitLogged = true;
            continue;
        }
        // Set before Load, so that an event raised inside the call can clear it; set afterwards,
        // it would stay true and block this format.
        slot.loading = true;
        sdk_->Load(f, unit);
    }
}

void AdAssignment::Subscribe() {
    if (!sdk_)
        return;
    // Each handler captures `f` by value and so keeps its own format after the loop moves on.
    for (AdFormat f : kFullScreenFormats) {
        auto& e = sdk_->Events(f);
        e.loaded.Add(this,
                     [this, f](const platform::AdInfo&) { slots_[Index(f)].loading = false; });
        e.failed_to_load.Add(
            this, [this, f](const platform::AdInfo&, const platform::AdError& error) {
                LoadSlot& slot = slots_[Index(f)];
                slot.loading = false;
                slot.retryAt = Realtime() + loadRetrySeconds;
                engine::Log::Info(std::string("AdAssignment: ") + platform::AdFormatName(f) +
                                  " failed to load: " + error.message);
            });
        e.failed_to_show.Add(
            this, [this, f](const platform::AdInfo&, const platform::AdError& error) {
                engine::Log::Warning(std::string("AdAssignment: ") + platform::AdFormatName(f) +
                                     " failed to show: " + error.message);
                returningFromAd_ = false; // no screen was taken, so no focus comes back
                if (f == AdFormat::Interstitial)
                    FinishInterstitial(false);
                else if (f == AdFormat::Rewarded)
                    FinishRewarded(false);
            });
    }
    // Closing counts as shown, whether or not the player watched to the end.
    sdk_->Events(AdFormat::Interstitial).closed.Add(this, [this](const platform::AdInfo&) {
        FinishInterstitial(true);
    });
    sdk_->Events(AdFormat::Rewarded).closed.Add(this, [this](const platform::AdInfo&) {
        // The reward arrives as a separate event that only sets `earned`; the outcome is decided
        // here, when the video closes.
        FinishRewarded(rewarded_ && rewarded_->earned);
    });
    sdk_->reward_earned.Add(this, [this](const platform::AdInfo&, const platform::AdReward&) {
        if (rewarded_)
            rewarded_->earned = true;
    });
}

void AdAssignment::Unsubscribe() {
    if (!sdk_)
        return;
    // Handlers are removed by owner, so those other objects added to the same events stay.
    for (AdFormat f : kFullScreenFormats) {
        auto& e = sdk_->Events(f);
        e.loaded.RemoveAll(this);
        e.failed_to_load.RemoveAll(this);
        e.failed_to_show.RemoveAll(this);
        e.closed.RemoveAll(this);
    }
    sdk_->reward_earned.RemoveAll(this);
}

bool AdAssignment::IsInterstitialAdReady() const {
    return sdk_ && sdk_->IsLoaded(AdFormat::Interstitial);
}

bool AdAssignment::IsRewardedAdReady() const {
    return sdk_ && sdk_->IsLoaded(AdFormat::Rewarded);
}

// --- showing ---------------------------------------------------------------

bool AdAssignment::AnalyticsReady() const {
    // No FirebaseInit instance counts as not ready.
    const FirebaseInit* remote = FirebaseInit::Instance();
    return remote && remote->isFirebaseReady;
}

void AdAssignment::LogAdEvent(const std::string& name) {
    // An event logged too early is dropped, not kept for later.
    if (analytics_ && AnalyticsReady())
        analytics_->LogEvent(name);
}

void AdAssignment::OpenAdsErrorPopup() {
    if (AdsErrorPopup* popup = AdsErrorPopup::Instance())
        popup->ShowPopup();
    else
        engine::Log::Warning("AdAssignment: no ad-error popup to tell the player no ad is ready");
}

void AdAssignment::RunFailure(const Callback& onFail) {
    // The popup opens first, so onFail already runs with it requested.
    OpenAdsErrorPopup();
    if (onFail)
        onFail();
}

void AdAssignment::ShowFullScreen(AdFormat format, const std::string& placement) {
    // Set before Show: if the SDK reports a failure inside the call, the handler clears the flag,
    // and setting it afterwards would swallow the next real return to the app. Callers must have
    // made sure that sdk_ is not null.
    returningFromAd_ = true;
    sdk_->Show(format, placement);
}

void AdAssignment::ShowInterstitialWith(const std::string& placement, Pending pending) {
    // The flag and the callbacks are in place before the ad starts, because its closed or failed
    // event needs them.
    isWatchingInterstitial = true;
    interstitial_ = std::move(pending);
    ShowFullScreen(AdFormat::Interstitial, placement);
}

void AdAssignment::FinishInterstitial(bool shown) {
    // Nothing pending means the ad was already finished, so a second event runs no callback twice.
    if (!interstitial_) {
        isWatchingInterstitial = false;
        return;
    }
    // Moved out and reset before any callback runs. A callback may start another ad, and clearing
    // afterwards would wipe the new one's pending state.
    Pending p = std::move(*interstitial_);
    interstitial_.reset();
    isWatchingInterstitial = false;
    const Callback& next = shown ? p.onClosed : p.onFailed;
    if (next)
        next();
}

// Three endings: a reward completes and is logged; no reward but enough watching time completes
// without an event; anything else opens the popup and fails.
void AdAssignment::FinishRewarded(bool earned) {
    if (!rewarded_) {
        isWatchingRewardedVideo = false;
        return;
    }
    PendingReward p = std::move(*rewarded_);
    rewarded_.reset();
    isWatchingRewardedVideo = false;
    if (earned) {
        if (p.onComplete)
            p.onComplete();
        // For the placement "Revive" the event is "Revive_Rewarded".
        if (!p.where.empty())
            LogAdEvent(p.where + "_Rewarded");
        return;
    }
    // Measured from the moment the show was requested. A video that failed to show takes this path
    // as well.
    const double watched = Realtime() - p.startedAt;
    if (rewardedFailurePolicy.CountsAsWatched(watched)) {
        engine::Log::Info("AdAssignment: rewarded video ended without reward after " +
                          std::to_string(static_cast<int>(watched)) + " s; counted as watched");
        if (p.onComplete)
            p.onComplete();
        return;
    }
    RunFailure(p.onFail);
}

void AdAssignment::ShowInterstitial(const std::string& where, int /*level*/) {
    // With UseBreakAds on, only these interstitials are switched off; ShowInterstitialBreak does
    // not look at that flag.
    if (Testing || UseBreakAds)
        return;
    engine::Log::Info("Show interstitial " + where);
    // With an ad_interval of 30, a request 29.9 s after the last one is dropped and one at 30 s
    // goes on. Requests refused here or below do not restart the interval.
    if (SecondsSince(lastTimeShowInter) < ad_interval || !IsInterstitialAdReady())
        return;
    if (AnyAdsIsWatching())
        return;
    lastTimeShowInter = Now();
    // An empty Pending is still stored, so the closed event takes the normal path with no callback
    // to run.
    ShowInterstitialWith(RemoveSpaces(where), Pending{});
}

void AdAssignment::ShowRewardedVideo(Callback onComplete, Callback onFail, const std::string& where,
                                     int /*level*/) {
    // In testing the reward is granted at once, without an ad and without touching the interval.
    if (Testing) {
        if (onComplete)
            onComplete();
        return;
    }
    // A second tap while the first video is starting is the same request.
    if (AnyAdsIsWatching()) {
        engine::Log::Info("AdAssignment: an ad is on screen; rewarded request ignored");
        return;
    }
    // Refusing in silence makes Revive and Watch look dead: say so, and fail.
    if (SecondsSince(lastTimeShowReward) < ad_interval) {
        engine::Log::Info("Show rewardedVideo refused: inside the ad interval");
        RunFailure(onFail);
        return;
    }
    engine::Log::Info("Show rewardedVideo");
    const std::string placement = RemoveSpaces(where);
    if (IsRewardedAdReady()) {
        lastTimeShowReward = Now();
        isWatchingRewardedVideo = true;
        // The callbacks can be moved since this branch returns, but `placement` is copied because
        // ShowFullScreen still needs it.
        rewarded_ =
            PendingReward{std::move(onComplete), std::move(onFail), placement, Realtime(), false};
        ShowFullScreen(AdFormat::Rewarded, placement);
        return;
    }
    // With no rewarded video loaded, an interstitial stands in, and closing it is enough to
    // complete the request. It restarts the reward interval, not the interstitial one.
    if (IsInterstitialAdReady()) {
        lastTimeShowReward = Now();
        Pending pending;
        // Captures copies, as the ad closes long after this call has returned.
        pending.onClosed = [this, onComplete, placement] {
            if (onComplete)
                onComplete();
            if (!placement.empty())
                LogAdEvent(placement + "_Interstitial");
        };
        pending.onFailed = [this, onFail] { RunFailure(onFail); };
        ShowInterstitialWith(placement, std::move(pending));
        return;
    }
    OpenAdsErrorPopup();
}

void AdAssignment::ShowInterstitialBreak() {
    if (Testing || !canShowBreakAd)
        return;
    engine::Log::Info("Show interstitial break");
    if (!IsInterstitialAdReady() || AnyAdsIsWatching())
        return;
    // Blocks further break ads until this one closes or fails; both callbacks below must set it
    // back, or no break ad would show again. It goes before the show because the failure can
    // arrive inside that call.
    canShowBreakAd = false;
    Pending pending;
    pending.onClosed = [this] {
        canShowBreakAd = true;
        LogAdEvent("break_Interstitial");
    };
    pending.onFailed = [this] { canShowBreakAd = true; };
    ShowInterstitialWith("break", std::move(pending));
}

// A full-screen ad gives focus back when it closes; only a real return to the
// app may bring an app-open ad.
void AdAssignment::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    // The flag is used up by the first focus gain after an ad, so the next one counts as a real
    // return.
    if (returningFromAd_) {
        returningFromAd_ = false;
        return;
    }
    // ShowFullScreen sets the flag again, so closing the app-open ad does not bring up another.
    if (sdk_ && sdk_->IsLoaded(AdFormat::AppOpen))
        ShowFullScreen(AdFormat::AppOpen, "");
}

// --- banners ---------------------------------------------------------------

void AdAssignment::ShowBaseBanner() {
    engine::Log::Info("<color=green>ShowBaseBanner</color>");
    if (!sdk_ || !config_.use_banner)
        return;
    const std::string& unit = config_.banner_unit;
    if (unit.empty()) {
        engine::Log::Warning("AdAssignment: no banner unit id in the ads record");
        return;
    }
    // A banner that already exists for this unit is shown again instead of being requested a
    // second time.
    for (const auto& view : sdk_->Showing().inline_ads) {
        if (view.info.unit_id == unit) {
            sdk_->ShowInline(unit);
            return;
        }
    }
    platform::InlineAdRequest request;
    request.format = AdFormat::Banner;
    request.unit_id = unit;
    request.position = bannerPosition;
    request.size = platform::BannerSize::Standard;
    sdk_->LoadInline(request);
}

void AdAssignment::HideBaseBanner() {
    engine::Log::Info("<color=green>HideBaseBanner</color>");
    if (sdk_ && !config_.banner_unit.empty())
        sdk_->HideInline(config_.banner_unit);
}

void AdAssignment::ShowCollabBanner() {
    if (ad_CollabBanner) {
        if (CollapsibleBannerAds* banner = CollapsibleBannerAds::Instance())
            banner->TryToShowNewCollapsibleBannerAds();
        else
            engine::Log::Warning("AdAssignment: no collapsible banner component");
    }
    engine::Log::Info("<color=yellow>ShowCollapBanner</color>");
}

void AdAssignment::HideCollabBanner() {
    // Not tied to ad_CollabBanner, so a banner already on screen can still be hidden after that
    // switch is turned off.
    if (CollapsibleBannerAds* banner = CollapsibleBannerAds::Instance())
        banner->HideBannerAds();
    engine::Log::Info("<color=yellow>HideCollapBanner</color>");
}

void AdAssignment::InitAdMod() {
    if (CollapsibleBannerAds* banner = CollapsibleBannerAds::Instance())
        banner->Init();
    else
        engine::Log::Warning("AdAssignment: no collapsible banner component to initialise");
}

void AdAssignment::Init() {
    if (!sdk_) {
        engine::Log::Warning("AdAssignment: Init without an advertising SDK");
        return;
    }
    platform::AdsInitOptions options;
    options.app_key = config_.app_key;
    options.test_mode = Testing;
    // The result is only logged. Loading starts by itself once KeepLoaded sees the SDK
    // initialised, and the callback captures nothing, so it does not depend on this object.
    sdk_->Initialize(options, [](const platform::AdsInitResult& result) {
        engine::Log::Info(std::string("AdAssignment: SDK initialised: ") +
                          (result.ok ? "ok" : "failed") + " " + result.message);
    });
}

// --- small helpers ---------------------------------------------------------

void AdAssignment::OnActionCompletedAfterDelay(Callback callback, float seconds) {
    StartRoutine(CallAfter(std::move(callback), seconds));
}

void AdAssignment::CheckIsOnline(std::function<void(bool)> completed) {
    // Without a client or a network the answer comes inside this call; otherwise it comes from the
    // routine.
    if (!web_ || !web_->Reachable()) {
        engine::Log::Error("Error. Check internet connection!");
        if (completed)
            completed(false);
        return;
    }
    // Shared ownership matters when the web answer comes after PollOnline has given up: the
    // callback then still writes to a living object.
    auto check = std::make_shared<OnlineCheck>();
    platform::WebRequestOptions options;
    options.total_timeout_s = 10.0;
    web_->GetText(onlineCheckUrl, options,
                  [check](const platform::WebResult& result, const std::string&) {
                      check->done = true;
                      // Any 2xx answer counts as online; the text itself is ignored.
                      check->ok = result.ok();
                  });
    // Only the routine gets `completed`, so a late web answer cannot report a second time.
    StartRoutine(PollOnline(check, std::move(completed)));
}
