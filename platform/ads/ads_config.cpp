/*
 * Turns the advertising record, given as text or looked up by name, into an AdsConfig. Both entry
 * points obtain a JSON value and hand it to FromJson, which starts from a default config and
 * overwrites a field only when its key is present with the right type. Problems are logged, not
 * returned, so a caller receives defaults instead of a failure.
 */
#include "platform/ads/ads_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/storage/json_text.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {
using nlohmann::json;

// A missing key is silent; a present value of another type, null included, warns. In both cases
// `out` keeps what it held.
void ReadString(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        engine::Log::Warning(std::string("ads config: \"") + key +
                             "\" is not a text; default kept");
}

void ReadBool(const json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        engine::Log::Warning(std::string("ads config: \"") + key +
                             "\" is not a bool; default kept");
}

AdsConfig FromJson(const json& j) {
    AdsConfig c;
    if (!j.is_object()) {
        engine::Log::Error("ads config: record is not a JSON object; defaults used");
        return c;
    }
    ReadString(j, "AndroidAppKey", c.app_key);
    ReadString(j, "IOSAppKey", c.ios_app_key);
    ReadBool(j, "UseBanner", c.use_banner);
    ReadBool(j, "EnableAdNetwork", c.enable_ad_network);
    ReadString(j, "AdNetworkAndroidAppId", c.ad_network_app_id);
    ReadString(j, "AdNetworkIOSAppId", c.ad_network_ios_app_id);
    ReadString(j, "BannerUnitId", c.banner_unit);
    ReadString(j, "CollapsibleBannerUnitId", c.collapsible_banner_unit);
    ReadString(j, "NativeUnitId", c.native_unit);
    ReadString(j, "InterstitialUnitId", c.interstitial_unit);
    ReadString(j, "RewardedUnitId", c.rewarded_unit);
    ReadString(j, "AppOpenUnitId", c.app_open_unit);
    // Entries are judged one by one, so a bad one does not cost the rest: [12, -3, "x"] gives {12}
    // and two warnings.
    if (auto it = j.find("ConsentProviders"); it != j.end()) {
        if (!it->is_array()) {
            engine::Log::Warning("ads config: \"ConsentProviders\" is not a list; none used");
        } else {
            for (const auto& id : *it) {
                // The type test has to come first, because get<long long>() throws on a text. The
                // upper bound keeps the later get<int>() within a 32-bit int.
                if (id.is_number_integer() && id.get<long long>() > 0 &&
                    id.get<long long>() < 1000000000)
                    c.consent_providers.push_back(id.get<int>());
                else
                    engine::Log::Warning("ads config: consent provider " + id.dump() +
                                         " is not a positive whole number; skipped");
            }
        }
    }
    return c;
}

} // namespace

AdsConfig ParseAdsConfig(std::string_view json_text) {
    std::string error;
    auto j = engine::ParseJsonText(json_text, error);
    if (!j) {
        engine::Log::Error("ads config: malformed JSON (" + error + "); defaults used");
        return {};
    }
    return FromJson(*j);
}

AdsConfig LoadAdsConfig(std::string_view record) {
    auto j = engine::Assets::LoadRecord(record);
    if (!j) {
        engine::Log::Error("ads config: record \"" + std::string(record) +
                           "\" not found; ads have no unit ids");
        return {};
    }
    return FromJson(*j);
}

} // namespace platform
