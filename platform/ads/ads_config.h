#pragma once
// The authored advertising record: mediation app keys, ad unit ids and the
// consent providers of the ad networks. Read from "config/ads" under the asset
// roots; nothing of it is built into the code.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AdsConfig {
    std::string app_key;                 // "AndroidAppKey"
    std::string ios_app_key;             // "IOSAppKey"
    bool use_banner = true;              // "UseBanner"
    bool enable_ad_network = false;      // "EnableAdNetwork"
    std::string ad_network_app_id;       // "AdNetworkAndroidAppId"
    std::string ad_network_ios_app_id;   // "AdNetworkIOSAppId"
    std::string banner_unit;             // "BannerUnitId"
    std::string collapsible_banner_unit; // "CollapsibleBannerUnitId"
    std::string native_unit;             // "NativeUnitId"
    std::string interstitial_unit;       // "InterstitialUnitId"
    std::string rewarded_unit;           // "RewardedUnitId"
    std::string app_open_unit;           // "AppOpenUnitId"
    // Additional-consent provider ids the consent form asks about ("ConsentProviders").
    std::vector<int> consent_providers;
};

// Parses the record's JSON text. Malformed text or a field of the wrong type is
// logged and leaves the defaults above for what it concerns.
AdsConfig ParseAdsConfig(std::string_view json_text);
// Loads the named record through the asset roots; missing: logged, defaults.
AdsConfig LoadAdsConfig(std::string_view record = "config/ads");

} // namespace platform
