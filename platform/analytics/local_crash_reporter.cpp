/*
 * Appends crash breadcrumbs and exceptions to a text log, one timestamped line each. The public
 * methods flatten the caller's text to a single line and build the entry; Append then applies the
 * collection switch, adds the UTC time and writes.
 */
#include "platform/analytics/local_crash_reporter.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "platform/common/data_folder.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned copy matters: with a signed char, UTF-8 bytes from 0x80 up would be
        // negative, pass the test below 0x20 and be blanked.
        if (u < 0x20 || u == 0x7f)
            c = ' ';
    }
    return out;
}

std::string UtcNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

} // namespace

LocalCrashReporter::LocalCrashReporter(std::filesystem::path data_folder)
    : file_(DataFile(data_folder, "crash_reports.log")) {}

void LocalCrashReporter::Append(const std::string& entry) {
    if (!enabled_)
        return;
    std::string error;
    if (engine::AppendToFile(file_, UtcNow() + ' ' + entry + '\n', &error)) {
        write_failed_ = false;
        return;
    }
    // Reports once per run of failures; the next successful write rearms the message.
    if (!write_failed_)
        engine::Log::Error("crash reports: cannot write " + file_.string() + ": " + error);
    write_failed_ = true;
}

void LocalCrashReporter::Log(std::string_view message) {
    Append("log " + OneLine(message));
}

void LocalCrashReporter::RecordException(std::string_view type, std::string_view message,
                                         bool fatal) {
    // A fatal "E" with message "a\nb" becomes "exception fatal E: a b".
    Append(std::string(fatal ? "exception fatal " : "exception ") + OneLine(type) + ": " +
           OneLine(message));
}

} // namespace platform
