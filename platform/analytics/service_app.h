#pragma once
// The analytics, crash-reporting and remote-configuration service's start-up:
// the dependency check and its default app.
#include "platform/common/completions.h"

#include <functional>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// "Available", "UnavailableDisabled", ...
const char* DependencyStatusName(DependencyStatus status);

class ServiceApp {
public:
    virtual ~ServiceApp() = default;
    // `done` runs once, on the main thread in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual bool DefaultAppExists() const = 0;
};

// The local service is always there; tests pass another status or no app.
class LocalServiceApp final : public ServiceApp {
public:
    explicit LocalServiceApp(DependencyStatus status = DependencyStatus::Available,
                             bool app_exists = true)
        : status_(status), app_exists_(app_exists) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    bool DefaultAppExists() const override { return app_exists_; }

private:
    DependencyStatus status_;
    bool app_exists_;
    Completions completions_;
};

} // namespace platform
