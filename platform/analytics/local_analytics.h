#pragma once
// Analytics written as JSON lines to analytics.jsonl in the data folder, one line
// per event ({"kind":"event","name":...,"params":{...},"time_ms":...}) or user
// property ({"kind":"user_property","name":...,"value":...,"time_ms":...}).
#include "platform/analytics/analytics.h"

#include <filesystem>

namespace platform {

class LocalAnalytics final : public Analytics {
public:
    // Empty folder: the application's data folder.
    explicit LocalAnalytics(std::filesystem::path data_folder = {});

    using Analytics::LogEvent;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    // An empty name is logged and dropped. Names are written as given (the
    // service's own limits are not applied).
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool enabled_ = true;
    bool write_failed_ = false; // logged once
};

} // namespace platform
