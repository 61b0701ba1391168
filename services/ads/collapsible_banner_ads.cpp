/*
 * Requests a collapsible banner and replaces it on a repeating timer.
 * TryToShowNewCollapsibleBannerAds starts the loop, each pass of CreateBannerView destroys the old
 * view before asking the SDK for a new one, and HideBannerAds ends both the loop and the view.
 * Configure has to supply the SDK and the unit id before a request can go out.
 */
#include "services/ads/collapsible_banner_ads.h"

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "platform/ads/ads_sdk.h"

#include <cstdio>

namespace {

// Starting, checking and cancelling the repeat all use this key, so they act on the same timer.
constexpr const char* kReloadKey = "collapsible-reload";

// A version-4 GUID text: every request is a new collapsible request.
std::string NewGuid() {
    auto& rng = engine::Random::Engine();
    std::uint64_t hi = rng.Next(), lo = rng.Next();
    // Replaces the first digit of the third group with the version: ABCD becomes 4BCD.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Sets the two top bits to the variant 10, so the fourth group starts with 8, 9, a or b: ffff
    // becomes bfff.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

} // namespace

void CollapsibleBannerAds::Configure(platform::AdsSdk* sdk, const Tools::ConfigureAds& config) {
    sdk_ = sdk;
    AndroidKey = config.collapsible_banner_unit;
    ListenToAdEvents();
}

void CollapsibleBannerAds::ListenToAdEvents() {
    // Configure may run again; old connections are let go before new ones are made.
    events_.clear();
    if (!sdk_)
        return;
    platform::AdCallbacks& ev = sdk_->Events(platform::AdFormat::Banner);
    // The events are shared by the whole Banner format, so other units' banners are filtered out.
    // adUnitId is read when the event arrives, and the empty check keeps an event without an id
    // from matching while adUnitId is still unset.
    auto mine = [this](const platform::AdInfo& info) {
        return !info.unit_id.empty() && info.unit_id == adUnitId;
    };
    events_.push_back(ev.loaded.Connect([mine](const platform::AdInfo& info) {
        if (mine(info))
            engine::Log::Info("Banner view loaded an ad with response : " + info.unit_id);
    }));
    events_.push_back(
        ev.paid.Connect([mine](const platform::AdInfo& info, const platform::AdValue& value) {
            if (mine(info))
                engine::Log::Info("Banner view paid " + std::to_string(value.value_micros) + " " +
                                  value.currency_code + ".");
        }));
    events_.push_back(ev.shown.Connect([mine](const platform::AdInfo& info) {
        if (mine(info))
            engine::Log::Info("Banner view recorded an impression.");
    }));
    events_.push_back(ev.closed.Connect([mine](const platform::AdInfo& info) {
        if (mine(info))
            engine::Log::Info("Banner view full screen content closed.");
    }));
}

void CollapsibleBannerAds::Init() {
    engine::Log::Info("CollapsibleBanner > Init");
    adUnitId = AndroidKey;
}

bool CollapsibleBannerAds::IsReloading() const {
    return IsInvoking(kReloadKey);
}

void CollapsibleBannerAds::TryToShowNewCollapsibleBannerAds() {
    // A repeated call neither restarts the timer nor replaces the current banner early.
    if (IsReloading())
        return;
    CreateBannerView();
    // The first repeat waits a full timeDelay because the call above has already made a request:
    // with 15 s, requests go out at 0, 15 and 30.
    InvokeRepeating(kReloadKey, timeDelay, timeDelay, [this] { CreateBannerView(); });
}

void CollapsibleBannerAds::HideBannerAds() {
    engine::Log::Info("CollapsibleBanner > HideBannerAds");
    // Without this the next repeat would bring the banner back.
    CancelInvoke(kReloadKey);
    DestroyBannerView();
}

void CollapsibleBannerAds::CreateBannerView() {
    engine::Log::Info("CollapsibleBanner > CreateBannerView");
    // Taken again on each pass, so a unit id from a later Configure is used at the next reload.
    adUnitId = AndroidKey;
    DestroyBannerView();
    // The old view is already gone at this point. The repeat keeps running, so a later pass can
    // succeed once both are set.
    if (!sdk_ || adUnitId.empty()) {
        engine::Log::Warning("CollapsibleBanner: no SDK or no collapsible unit id; no request");
        return;
    }
    platform::InlineAdRequest request;
    request.format = platform::AdFormat::Banner;
    request.unit_id = adUnitId;
    request.position = platform::BannerPosition::Bottom;
    request.size = platform::BannerSize::AdaptiveFullWidth;
    request.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}};
    sdk_->LoadInline(request);
    // Remembers the id that was requested, so DestroyBannerView still removes the right view after
    // adUnitId changes.
    viewUnit_ = adUnitId;
}

void CollapsibleBannerAds::DestroyBannerView() {
    if (sdk_ && !viewUnit_.empty())
        sdk_->DestroyInline(viewUnit_);
    viewUnit_.clear();
}

void CollapsibleBannerAds::OnDestroy() {
    if (Instance() == this)
        HideBannerAds();
}
