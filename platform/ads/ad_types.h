#pragma once
// Values the advertising SDK hands around: formats, errors, paid values, requests
// and the plain "what is on screen" state the render layer draws.
#include "engine/core/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AdFormat { Banner, Native, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 5;

// "banner", "native", "interstitial", "rewarded", "app_open".
const char* AdFormatName(AdFormat format);
// Interstitial, rewarded and app-open take the whole screen; banner and native sit
// inside the layout.
constexpr bool IsFullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}

enum class BannerPosition { Top, Bottom };
// Standard is 320 x 50; AdaptiveFullWidth is the anchored adaptive size for the
// full screen width in portrait.
enum class BannerSize { Standard, AdaptiveFullWidth };

enum class AdErrorCode {
    None,
    NotInitialized, // the SDK has not finished initialising
    InvalidRequest, // empty unit id, wrong format for the call
    NoFill,         // the network had nothing to serve
    NotReady,       // show asked before an ad was loaded
    AlreadyShowing, // another full-screen ad is on screen
    ShowFailed,     // the ad could not be presented
};

struct AdError {
    AdErrorCode code = AdErrorCode::None;
    std::string message;
};

// Revenue of one impression, as the paid callback reports it.
struct AdValue {
    std::int64_t value_micros = 0;
    std::string currency_code;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

// Which ad a callback is about. `placement` is the name given to Show (empty for
// inline ads).
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string unit_id;
    std::string placement;
};

// Callbacks of one format, raised on the main thread in a later frame. Per load:
// exactly one of loaded / failed_to_load. Per show: failed_to_show, or shown then
// paid then (rewarded only, when earned) the reward, then closed.
struct AdCallbacks {
    engine::Event<const AdInfo&> loaded;
    engine::Event<const AdInfo&, const AdError&> failed_to_load;
    engine::Event<const AdInfo&> shown;
    engine::Event<const AdInfo&, const AdError&> failed_to_show;
    engine::Event<const AdInfo&> closed;
    engine::Event<const AdInfo&, const AdValue&> paid;
};

struct AdsInitOptions {
    std::string app_key;    // mediation app key (from the ads configuration record)
    bool consent = false;   // the user agreed to personalised advertising
    bool test_mode = false; // serve test ads only
};

struct AdsInitResult {
    bool ok = false;
    std::string message;
};

// A banner or native ad view. One view per unit id; loading a unit id again
// replaces its view (as a collapsible banner does every pass).
struct InlineAdRequest {
    AdFormat format = AdFormat::Banner; // Banner or Native
    std::string unit_id;
    BannerPosition position = BannerPosition::Bottom;
    BannerSize size = BannerSize::Standard;
    // Request extras, e.g. {"collapsible", "bottom"}, {"collapsible_request_id", guid}.
    std::vector<std::pair<std::string, std::string>> extras;
};

// The full-screen ad on screen.
struct FullScreenAdView {
    AdInfo info;
    double seconds_shown = 0.0;
    bool close_available = false; // the close button is drawn and accepts a tap
    bool reward_earned = false;   // rewarded only
    std::string label;            // "Advertisement" (with " (test)" in test mode)
};

// A loaded banner or native view; only `visible` ones are drawn.
struct InlineAdView {
    AdInfo info;
    BannerPosition position = BannerPosition::Bottom;
    BannerSize size = BannerSize::Standard;
    bool collapsible = false; // requested with the "collapsible" extra
    bool visible = false;
    std::string label;
    std::string headline; // native content
    std::string body;
};

struct AdScreen {
    std::optional<FullScreenAdView> full_screen;
    std::vector<InlineAdView> inline_ads;
};

} // namespace platform
