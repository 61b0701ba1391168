#pragma once
// The authored advertising record: app keys, ad unit ids and consent providers,
// read from "config/ads" under the asset roots. Nothing of it is built into code.
#include "platform/ads/ads_config.h"

namespace Tools {

using ConfigureAds = platform::AdsConfig;

// Missing or malformed record: logged, defaults (empty ids, so nothing is requested).
inline ConfigureAds LoadConfigureAds() {
    return platform::LoadAdsConfig("config/ads");
}

} // namespace Tools
