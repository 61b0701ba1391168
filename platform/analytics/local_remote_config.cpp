/*
 * Serves remote configuration from a local JSON file in two stages. Fetch reads the file into a
 * waiting map, and Activate moves that map into the values the getters read, so a fetch alone
 * changes nothing visible. State changes during the call itself, while the completion is posted to
 * the queue with its result already fixed.
 */
#include "platform/analytics/local_remote_config.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "platform/common/data_folder.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {
using nlohmann::json;

// Every scalar is kept in its text form; lists and objects as their JSON text.
std::optional<std::map<std::string, std::string>> ReadValues(const std::filesystem::path& file,
                                                             std::string& error) {
    // With the error code overload a failing existence check doesn't throw; it is treated like a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "no remote configuration at " + file.string();
        return std::nullopt;
    }
    auto text = engine::ReadFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto parsed = engine::ParseJsonText(*text, error);
    if (!parsed || !parsed->is_object()) {
        error = file.string() + " is not a JSON object" + (parsed ? "" : " (" + error + ")");
        // Kept for whoever edited it; the built-in defaults stay active.
        engine::MoveAside(file);
        return std::nullopt;
    }
    const json& j = *parsed;
    std::map<std::string, std::string> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const json& v = it.value();
        // Strings are taken raw because dump would put quotes around them: "on" is stored as on,
        // while 5 becomes 5 and [1,2] becomes [1,2] as text. Null entries get no key, so lookups
        // fall through to the default.
        if (v.is_string())
            values[it.key()] = v.get<std::string>();
        else if (v.is_null())
            engine::Log::Warning("remote config: \"" + it.key() + "\" is null; skipped");
        else
            values[it.key()] = v.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return values;
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path data_folder)
    : file_(DataFile(data_folder, "remote_config.json")) {}

void LocalRemoteConfig::SetDefaults(const RemoteDefaults& defaults,
                                    std::function<void(bool)> done) {
    values_.SetDefaults(defaults);
    completions_.Post([done = std::move(done)] {
        if (done)
            done(true);
    });
}

void LocalRemoteConfig::Fetch(double cache_age_seconds,
                              std::function<void(const RemoteFetchResult&)> done) {
    RemoteFetchResult result{true, {}};
    const auto now = std::chrono::steady_clock::now();
    // A NaN or infinite age counts as 0, which forces a read instead of reusing old values without
    // limit.
    const double age = std::isfinite(cache_age_seconds) ? cache_age_seconds : 0.0;
    // The strict comparison makes an age of 0 always read the file. With an age of 60, a fetch 59
    // seconds after the last good one is answered as ok without touching it.
    const bool cached =
        last_fetch_ && std::chrono::duration<double>(now - *last_fetch_).count() < age;
    if (!cached) {
        auto values = ReadValues(file_, result.error);
        if (values) {
            // Both are set only on success, so a failed read leaves earlier waiting values in
            // place and doesn't start a new cache period.
            fetched_ = std::move(values);
            last_fetch_ = now;
        } else {
            result.ok = false;
            engine::Log::Warning("remote config: fetch failed: " + result.error);
        }
    }
    completions_.Post([result, done = std::move(done)] {
        if (done)
            done(result);
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the move below empties the map. Fetched values equal to the active ones
    // report false, although they are still set.
    const bool activated = fetched_.has_value() && *fetched_ != values_.Active();
    if (fetched_)
        values_.SetActive(std::move(*fetched_));
    // A moved-from optional still holds a value; without the reset, a second Activate would
    // install the emptied map over the active values.
    fetched_.reset();
    completions_.Post([activated, done = std::move(done)] {
        if (done)
            done(activated);
    });
}

} // namespace platform
