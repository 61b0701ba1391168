#pragma once
// Remote configuration whose server is remote_config.json in the data folder: a
// JSON object of key to value. A missing or malformed file fails the fetch and
// the values stay as they were.
#include "platform/analytics/remote_config.h"
#include "platform/common/completions.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace platform {

class LocalRemoteConfig final : public RemoteConfig {
public:
    // Empty folder: the application's data folder.
    explicit LocalRemoteConfig(std::filesystem::path data_folder = {});

    void SetDefaults(const RemoteDefaults& defaults, std::function<void(bool ok)> done) override;
    void Fetch(double cache_age_seconds,
               std::function<void(const RemoteFetchResult&)> done) override;
    void Activate(std::function<void(bool activated)> done) override;

    bool GetBool(const std::string& key) const override { return values_.GetBool(key); }
    std::int64_t GetLong(const std::string& key) const override { return values_.GetLong(key); }
    double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    RemoteValueSource Source(const std::string& key) const override { return values_.Source(key); }

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    RemoteValues values_;
    std::optional<std::map<std::string, std::string>> fetched_; // waiting for Activate
    std::optional<std::chrono::steady_clock::time_point> last_fetch_;
    Completions completions_;
};

} // namespace platform
