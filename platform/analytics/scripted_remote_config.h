/*
 * Imitates fetch and activate without any file or network. Public fields set by the test decide
 * the outcome: a successful Fetch copies the server map into a waiting slot, and Activate moves it
 * to where the getters look. Values change during the call, while each callback is posted to the
 * completion queue.
 */
#pragma once
// Test double of the remote configuration: the "server" is the map below, and a
// scripted error fails the next fetches. Calls are recorded as lines.
#include "platform/analytics/remote_config.h"
#include "platform/common/completions.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ScriptedRemoteConfig final : public RemoteConfig {
public:
    // Copied at Fetch, so later edits stay invisible until another successful Fetch and Activate.
    std::map<std::string, std::string> server;
    // Stays in force until the test resets it; a failed fetch leaves values already waiting
    // untouched.
    std::optional<std::string> fetch_error;
    // Changes only the reported result; the defaults are stored either way.
    bool defaults_ok = true;

    // "SetDefaults", "Fetch <cache age>", "Activate".
    const std::vector<std::string>& Calls() const { return calls_; }

    void SetDefaults(const RemoteDefaults& defaults, std::function<void(bool ok)> done) override {
        calls_.push_back("SetDefaults");
        values_.SetDefaults(defaults);
        Finish(std::move(done), defaults_ok);
    }
    void Fetch(double cache_age_seconds,
               std::function<void(const RemoteFetchResult&)> done) override {
        // The age is recorded without its fraction, so 3600.5 gives "Fetch 3600". It has no other
        // effect: there is no caching here.
        calls_.push_back("Fetch " + std::to_string(static_cast<long long>(cache_age_seconds)));
        RemoteFetchResult result{!fetch_error, fetch_error.value_or("")};
        if (result.ok)
            fetched_ = server;
        Finish(std::move(done), result);
    }
    void Activate(std::function<void(bool activated)> done) override {
        calls_.push_back("Activate");
        // True whenever a fetch was waiting, even if its values equal the active ones, unlike
        // LocalRemoteConfig, which compares them.
        const bool activated = fetched_.has_value();
        if (fetched_)
            values_.SetActive(std::move(*fetched_));
        fetched_.reset();
        Finish(std::move(done), activated);
    }

    bool GetBool(const std::string& key) const override { return values_.GetBool(key); }
    std::int64_t GetLong(const std::string& key) const override { return values_.GetLong(key); }
    double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    RemoteValueSource Source(const std::string& key) const override { return values_.Source(key); }

private:
    // The result is captured by value at call time, so changing the script before the callback
    // runs doesn't alter it. An empty callback is accepted.
    template <class Fn, class Arg> void Finish(Fn done, Arg arg) {
        completions_.Post([done = std::move(done), arg] {
            if (done)
                done(arg);
        });
    }

    RemoteValues values_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::vector<std::string> calls_;
    Completions completions_;
};

} // namespace platform
