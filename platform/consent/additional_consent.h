#pragma once
// The additional-consent string of the IAB consent framework, as stored under
// "IABTCF_AddtlConsent": version 2, "~", the consented provider ids joined by ".",
// "~dv.", then the disclosed providers without consent, e.g. "2~2878.1301~dv.".
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

// Ids keep the given order, each written once; ids that are not positive are
// dropped with a log line. A consented id is never listed as disclosed too.
std::string BuildAdditionalConsent(const std::vector<int>& consented,
                                   const std::vector<int>& disclosed_without_consent);

} // namespace platform
