#include "foundation/oxbe/device.h"

#include "engine/app/app_info.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Oxbe {
namespace {

constexpr std::string_view kRecordName = "config/oxbe_device";

std::optional<Device>& Slot() {
    static std::optional<Device> device;
    return device;
}

// Reads one member when present; a member of the wrong kind is logged by name
// (never by value, since some members are secrets) and the default stays.
template <class T, class Check>
void ReadMember(const nlohmann::json& j, const char* name, T& out, Check isKind) {
    auto it = j.find(name);
    if (it == j.end())
        return;
    if (!isKind(*it)) {
        engine::Log::Error(std::string("Oxbe.Device: member \"") + name +
                           "\" has the wrong type; the default is used");
        return;
    }
    out = it->get<T>();
}

Device Load() {
    Device d;
    auto record = engine::Assets::LoadRecord(kRecordName);
    if (!record) {
        engine::Log::Error("Oxbe.Device: record \"" + std::string(kRecordName) +
                           "\" not found; save files are written plain");
        return d;
    }
    if (!record->is_object()) {
        engine::Log::Error("Oxbe.Device: record is not a JSON object; defaults are used");
        return d;
    }
    auto isInt = [](const nlohmann::json& v) { return v.is_number_integer(); };
    auto isText = [](const nlohmann::json& v) { return v.is_string(); };
    auto isBool = [](const nlohmann::json& v) { return v.is_boolean(); };
    int logType = 0;
    int saveEvent = 0;
    ReadMember(*record, "logType", logType, isInt);
    ReadMember(*record, "saveEvent", saveEvent, isInt);
    d.logType = static_cast<LogType>(logType & 3);
    d.saveEvent = static_cast<SaveEvent>(saveEvent & 1);
    ReadMember(*record, "fileDirectory", d.fileDirectory, isText);
    ReadMember(*record, "fileType", d.fileType, isText);
    ReadMember(*record, "passwordHash", d.passwordHash, isText);
    ReadMember(*record, "saltKey", d.saltKey, isText);
    ReadMember(*record, "viKey", d.viKey, isText);
    ReadMember(*record, "encrypt", d.encrypt, isBool);
    if (d.encrypt && !Device::VIKeyVal(d.viKey)) {
        // Without a 16-byte vector nothing could be written; plain files keep data safe.
        engine::Log::Error("Oxbe.Device: \"viKey\" must hold 16 characters; encryption is off");
        d.encrypt = false;
    }
    return d;
}

} // namespace

Device& Device::instance() {
    auto& slot = Slot();
    if (!slot)
        slot = Load();
    return *slot;
}

void Device::Reload() {
    Slot().reset();
}

std::filesystem::path Device::filePath(std::string_view fileName) {
    return engine::Application::DataPath() / std::filesystem::path(fileName);
}

std::filesystem::path Device::path(std::string_view) {
    return engine::Application::DataPath();
}

std::string Device::ShortName(std::string_view fullName) {
    auto cut = fullName.find_last_of(".+");
    return std::string(cut == std::string_view::npos ? fullName : fullName.substr(cut + 1));
}

} // namespace Oxbe
