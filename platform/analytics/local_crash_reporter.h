#pragma once
// Crash reports kept in crash_reports.log in the data folder, one line per entry:
// "<UTC time> log <message>" or "<UTC time> exception[ fatal] <type>: <message>".
// Line breaks and other control characters in a message are written as spaces.
#include "platform/analytics/crash_reporter.h"

#include <filesystem>
#include <string>

namespace platform {

class LocalCrashReporter final : public CrashReporter {
public:
    // Empty folder: the application's data folder.
    explicit LocalCrashReporter(std::filesystem::path data_folder = {});

    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUncaughtExceptionsFatal(bool fatal) override { uncaught_fatal_ = fatal; }
    bool UncaughtExceptionsFatal() const { return uncaught_fatal_; }
    void Log(std::string_view message) override;
    void RecordException(std::string_view type, std::string_view message, bool fatal) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& entry);

    std::filesystem::path file_;
    bool enabled_ = true;
    bool uncaught_fatal_ = false;
    bool write_failed_ = false; // logged once
};

} // namespace platform
