#include "foundation/oxbe/device.h"

#include "engine/app/app_info.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

namespace Oxbe {
namespace {

constexpr std::string_view kRecordName = "config/oxbe_device";

std::optional<Device>& Slot() {
    static std::optional<Device> device;
    return device;
}

// Any fault of the record is kept in `fault`: reading saves under a guessed
// setting (for example plain files when they are encrypted) would move every
// save aside, so File refuses to touch saves and the app refuses to start.
Device Load() {
    Device d;
    auto fail = [&d](const std::string& why) {
        engine::Log::Error("Oxbe.Device: " + why);
        if (d.fault.empty())
            d.fault = why;
    };
    auto record = engine::Assets::LoadRecord(kRecordName);
    if (!record) {
        fail("record \"" + std::string(kRecordName) + "\" not found or unreadable");
        return d;
    }
    if (!record->is_object()) {
        fail("record is not a JSON object");
        return d;
    }
    // Reads one member when present; a member of the wrong kind is named (never
    // its value, since some members are secrets).
    auto read = [&](const char* name, auto& out, bool (nlohmann::json::*isKind)() const noexcept) {
        auto it = record->find(name);
        if (it == record->end())
            return;
        if (!((*it).*isKind)()) {
            fail(std::string("member \"") + name + "\" has the wrong type");
            return;
        }
        out = it->get<std::remove_reference_t<decltype(out)>>();
    };
    int logType = 0;
    int saveEvent = 0;
    read("logType", logType, &nlohmann::json::is_number_integer);
    read("saveEvent", saveEvent, &nlohmann::json::is_number_integer);
    d.logType = static_cast<LogType>(logType & 3);
    d.saveEvent = static_cast<SaveEvent>(saveEvent & 1);
    read("fileDirectory", d.fileDirectory, &nlohmann::json::is_string);
    read("fileType", d.fileType, &nlohmann::json::is_string);
    read("passwordHash", d.passwordHash, &nlohmann::json::is_string);
    read("saltKey", d.saltKey, &nlohmann::json::is_string);
    read("viKey", d.viKey, &nlohmann::json::is_string);
    read("encrypt", d.encrypt, &nlohmann::json::is_boolean);
    if (d.encrypt && !Device::VIKeyVal(d.viKey))
        fail("\"viKey\" must hold 16 characters");
    if (!d.fault.empty())
        d.encrypt = false; // nothing is read or written anyway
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
