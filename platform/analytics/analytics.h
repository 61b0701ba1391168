#pragma once
// The analytics service: named events with parameters and user properties.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    // Collection is on until switched off; while off, events and properties are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;
    void LogEvent(std::string_view name) { LogEvent(name, {}); }
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace platform
