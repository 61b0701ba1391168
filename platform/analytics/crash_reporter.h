#pragma once
// Crash reporting: breadcrumb messages and recorded exceptions.
#include <string_view>

namespace platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // Collection is on until switched off; while off, nothing is recorded.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Whether uncaught exceptions are reported as fatal crashes.
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void RecordException(std::string_view type, std::string_view message, bool fatal) = 0;
};

} // namespace platform
