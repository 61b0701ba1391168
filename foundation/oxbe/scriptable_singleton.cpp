#include "foundation/oxbe/scriptable_singleton.h"

#include "foundation/oxbe/string_utils.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace Oxbe::detail {

bool LoadScriptable(const std::string& resourceName, ScriptableSingletonBase& into) {
    const std::string path = "resources/" + resourceName;
    auto record = engine::Assets::LoadRecord(path);
    if (!record) {
        engine::Log::Error("Oxbe.ScriptableSingleton: record \"" + path +
                           "\" not found or unreadable");
        return false;
    }
    if (!record->is_object()) {
        engine::Log::Error("Oxbe.ScriptableSingleton: record \"" + path +
                           "\" is not a JSON object");
        return false;
    }
    into.name = resourceName;
    try {
        into.FromRecord(*record);
    } catch (const std::exception& e) {
        // Fields read before the fault keep their values, the rest their defaults.
        engine::Log::Error("Oxbe.ScriptableSingleton: record \"" + path + "\" is malformed (" +
                           e.what() + "); defaults are used for the rest");
    }
    return true;
}

void LogRecordInitialized(const std::string& nickname) {
    engine::Log::Info(
        String::color(String::format("{0} Initialized", nickname), glm::vec4(0, 0, 1, 1)));
}

} // namespace Oxbe::detail
