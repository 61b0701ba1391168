/*
 * Turns each event or user property into one JSON object and appends it to the data folder's file
 * straight away, so nothing is buffered between calls. Both logging methods first check the
 * collection switch and then refuse an empty name. After that they share the same path: the object
 * is serialised to a single line, and Append adds the newline and handles write failures.
 */
#include "platform/analytics/local_analytics.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "platform/common/data_folder.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {
namespace {
using nlohmann::json;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Invalid UTF-8 in a name or value is replaced rather than thrown on.
std::string Line(const json& j) {
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // one record can't spread over several lines.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path data_folder)
    : file_(DataFile(data_folder, "analytics.jsonl")) {}

void LocalAnalytics::Append(const std::string& line) {
    // Never through a link: the file sits in a folder others may write to.
    std::string error;
    if (engine::AppendToFile(file_, line + '\n', &error)) {
        write_failed_ = false;
        return;
    }
    // Only the first failure in a run is logged; a later successful write clears the flag, so a
    // new run of failures is reported again.
    if (!write_failed_)
        engine::Log::Error("analytics: cannot write " + file_.string() + ": " + error);
    write_failed_ = true;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!enabled_)
        return;
    if (name.empty()) {
        engine::Log::Warning("analytics: event without a name dropped");
        return;
    }
    json p = json::object();
    // Parameters become keys of an object, so a repeated name keeps its last value: a=1 then a=2
    // is written as a=2.
    for (const auto& param : params)
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    Append(Line({{"kind", "event"}, {"name", name}, {"params", p}, {"time_ms", NowMs()}}));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!enabled_)
        return;
    if (name.empty()) {
        engine::Log::Warning("analytics: user property without a name dropped");
        return;
    }
    Append(
        Line({{"kind", "user_property"}, {"name", name}, {"value", value}, {"time_ms", NowMs()}}));
}

} // namespace platform
