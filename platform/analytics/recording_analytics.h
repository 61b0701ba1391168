/*
 * Keeps events and user properties in memory, in two separate lists, so a test can inspect them
 * after the code under test has run. The collection switch is applied at the moment of each call,
 * so entries made while it is off are lost, not held back.
 */
#pragma once
// Test double of the analytics service: keeps what was logged, in order.
#include "platform/analytics/analytics.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };

    using Analytics::LogEvent;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override {
        if (enabled_)
            events_.push_back({std::string(name), params});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        if (enabled_)
            properties_.emplace_back(std::string(name), std::string(value));
    }

    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events_)
            names.push_back(e.name);
        return names;
    }
    // A history rather than a map: setting the same property twice leaves two pairs, the latest
    // one last.
    const std::vector<std::pair<std::string, std::string>>& Properties() const {
        return properties_;
    }
    bool CollectionEnabled() const { return enabled_; }
    // Empties both lists but leaves the collection switch as it was.
    void Clear() {
        events_.clear();
        properties_.clear();
    }

private:
    bool enabled_ = true;
    std::vector<Event> events_;
    std::vector<std::pair<std::string, std::string>> properties_;
};

} // namespace platform
