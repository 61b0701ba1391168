/*
 * Gives each ad format its fixed lower-case name, as used in log lines and call records; a value
 * outside the enum yields "unknown".
 */
#include "platform/ads/ad_types.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Native:
        return "native";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::AppOpen:
        return "app_open";
    }
    return "unknown";
}

} // namespace platform
