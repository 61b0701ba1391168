/*
 * Collects crash entries as text in call order, with breadcrumbs and exceptions sharing one list
 * so their relative order can be checked. Entries made while collection is off are dropped.
 */
#pragma once
// Test double of crash reporting: keeps the entries as "log <message>" and
// "exception[ fatal] <type>: <message>".
#include "platform/analytics/crash_reporter.h"

#include <string>
#include <vector>

namespace platform {

class RecordingCrashReporter final : public CrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    // Only remembered for the getter; the "fatal" in an entry comes from the argument of
    // RecordException.
    void SetUncaughtExceptionsFatal(bool fatal) override { uncaught_fatal_ = fatal; }
    void Log(std::string_view message) override {
        if (enabled_)
            entries_.push_back("log " + std::string(message));
    }
    void RecordException(std::string_view type, std::string_view message, bool fatal) override {
        // The text is stored exactly as passed, line breaks included.
        if (enabled_)
            entries_.push_back(std::string(fatal ? "exception fatal " : "exception ") +
                               std::string(type) + ": " + std::string(message));
    }

    const std::vector<std::string>& Entries() const { return entries_; }
    bool CollectionEnabled() const { return enabled_; }
    bool UncaughtExceptionsFatal() const { return uncaught_fatal_; }

private:
    bool enabled_ = true;
    bool uncaught_fatal_ = false;
    std::vector<std::string> entries_;
};

} // namespace platform
