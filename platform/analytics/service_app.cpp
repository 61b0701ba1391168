/*
 * Names dependency statuses and answers the dependency check with the status fixed at
 * construction, posted so that the reply arrives after the call has returned.
 */
#include "platform/analytics/service_app.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "UnavailableOther";
}

void LocalServiceApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is captured by value, so the posted function needs nothing from this object when
    // it runs.
    completions_.Post([status = status_, done = std::move(done)] {
        if (done)
            done(status);
    });
}

} // namespace platform
