/*
 * Builds the additional-consent string from two id lists: ids found in both are first taken out of
 * the disclosed list, then each list is filtered and joined on its own.
 */
#include "platform/consent/additional_consent.h"

#include "engine/log/log.h"

#include <algorithm>

namespace platform {
namespace {

// Works on its own copy because it erases from it: {5, 0, 5, 3} logs a warning for 0 and gives
// "5.3", and an empty list gives "".
std::string Join(std::vector<int> ids) {
    std::erase_if(ids, [](int id) {
        if (id > 0)
            return false;
        engine::Log::Warning("consent: provider id " + std::to_string(id) + " dropped");
        return true;
    });
    std::vector<int> seen;
    std::string out;
    for (int id : ids) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        if (!out.empty())
            out += '.';
        out += std::to_string(id);
    }
    return out;
}

} // namespace

std::string BuildAdditionalConsent(const std::vector<int>& consented,
                                   const std::vector<int>& disclosed_without_consent) {
    std::vector<int> disclosed;
    for (int id : disclosed_without_consent)
        if (std::find(consented.begin(), consented.end(), id) == consented.end())
            disclosed.push_back(id);
    // Consented {7, 9} with disclosed {9, 4} gives "2~7.9~dv.4".
    return "2~" + Join(consented) + "~dv." + Join(disclosed);
}

} // namespace platform
