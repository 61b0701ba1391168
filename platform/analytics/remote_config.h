#pragma once
// Remote configuration: defaults, fetch, activate and typed values by key.
// Completions run on the main thread in a later frame, once each.
#include "platform/analytics/remote_values.h"

#include <functional>
#include <string>

namespace platform {

struct RemoteFetchResult {
    bool ok = false;
    std::string error; // why it failed
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const RemoteDefaults& defaults, std::function<void(bool ok)> done) = 0;
    // Values fetched less than `cache_age_seconds` ago are reused; 0 always asks
    // the source. Fetched values wait for Activate.
    virtual void Fetch(double cache_age_seconds,
                       std::function<void(const RemoteFetchResult&)> done) = 0;
    // `activated` is false when there was nothing new to activate.
    virtual void Activate(std::function<void(bool activated)> done) = 0;

    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual RemoteValueSource Source(const std::string& key) const = 0;
};

} // namespace platform
