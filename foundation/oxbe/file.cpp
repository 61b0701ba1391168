#include "foundation/oxbe/file.h"

#include "foundation/oxbe/cryptography.h"
#include "foundation/oxbe/device.h"
#include "foundation/oxbe/file_delegate.h"
#include "foundation/oxbe/string_stream.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"

#include <map>
#include <typeindex>

namespace Oxbe {
namespace fs = std::filesystem;

struct FileDelegate::Registry {
    struct Entry {
        std::string path;
        std::type_index type;
        std::unique_ptr<ISerializable> record;
        // False when an unreadable file could not be kept aside: it is then never
        // overwritten in this run.
        bool writable = true;
    };
    std::vector<Entry> entries; // in first-open order
    // Records handed out for refused names or clashing types; never saved.
    std::map<std::string, std::unique_ptr<ISerializable>> detached;

    Entry* Find(const std::string& path) {
        for (auto& e : entries)
            if (e.path == path)
                return &e;
        return nullptr;
    }
    ISerializable& Detached(const std::string& key, std::unique_ptr<ISerializable> (*make)()) {
        auto& slot = detached[key];
        if (!slot)
            slot = make();
        return *slot;
    }
    const Entry* Find(const ISerializable* record) const {
        for (auto& e : entries)
            if (e.record.get() == record)
                return &e;
        return nullptr;
    }
};

namespace {

void SaveOnEvent(const ISerializable& record, const char* eventName) {
    if (Device::instance().Logs(LogType::Info))
        engine::Log::Info(std::string("File saved, event ") + eventName + "\n" + record.path());
    File::Save(record);
}

// The bytes of a record's file in the configured form.
std::optional<std::string> Encode(const ISerializable& record) {
    std::string json = record.ToJson();
    if (!Device::instance().encrypt)
        return json;
    auto cipher = Cryptography::Encrypt(json);
    if (!cipher)
        return std::nullopt;
    return StringStream::Write(*cipher);
}

// The JSON text inside a file's bytes, or nullopt with the reason.
std::optional<std::string> Decode(const std::string& bytes, std::string& error) {
    if (!Device::instance().encrypt)
        return bytes;
    auto text = StringStream::Read(bytes, &error);
    if (!text)
        return std::nullopt;
    return Cryptography::Decrypt(*text, &error);
}

bool WriteRecord(const ISerializable& record, const fs::path& path) {
    auto bytes = Encode(record);
    if (!bytes) {
        engine::Log::Error("Oxbe.File: nothing written to " + path.string());
        return false;
    }
    return engine::WriteFileAtomic(path, *bytes);
}

} // namespace

ISerializable& File::OpenRecord(std::string_view typeName, std::string_view fileName,
                                const std::type_info& type, Factory make) {
    Device& device = Device::instance();
    FileDelegate& delegate = FileDelegate::instance();
    auto& reg = *delegate.registry_;

    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + string at -O2.
    std::string name = "(";
    name.append(typeName).append(")").append(fileName).append(device.fileType);
    if (!device.fault.empty()) {
        // Unsure how the saves are written, so none is read, replaced or moved.
        engine::Log::Error("Oxbe.File: \"" + name +
                           "\" not opened: the device record is unusable (" + device.fault +
                           "); defaults are used and not saved");
        return reg.Detached("device:" + name, make);
    }
    if ((!fileName.empty() && !engine::IsSafeFileName(fileName)) || !engine::IsSafeFileName(name)) {
        engine::Log::Error("Oxbe.File: refused save file name \"" + name +
                           "\"; defaults are used and not saved");
        return reg.Detached("name:" + name, make);
    }
    fs::path path = Device::filePath(name);
    std::string key = path.string();

    if (auto* open = reg.Find(key)) {
        if (open->type == std::type_index(type))
            return *open->record;
        engine::Log::Error("Oxbe.File: " + key + " is open as another record type");
        return reg.Detached("type:" + key + ":" + type.name(), make);
    }

    std::unique_ptr<ISerializable> record = make();
    bool writable = true;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        WriteRecord(*record, path);
    } else {
        std::string error;
        bool ok = false;
        if (auto bytes = engine::ReadFile(path)) {
            if (auto json = Decode(*bytes, error))
                ok = record->FromJson(*json, error);
        } else {
            error = "the file cannot be read";
        }
        if (!ok) {
            engine::Log::Error(
                "Can't deserialize, file format not found.\nAttemping create another file. \n" +
                error);
            record = make();
            if (engine::MoveAside(path)) {
                WriteRecord(*record, path);
            } else {
                writable = false;
                engine::Log::Error("Oxbe.File: " + key +
                                   " could not be kept aside, so it is not overwritten");
            }
        }
    }
    record->setPath(key);

    ISerializable* rec = record.get();
    reg.entries.push_back({key, std::type_index(type), std::move(record), writable});
    delegate.openedFiles.push_back({key, rec->ToJson()});
    delegate.onQuit.Add(rec, [rec] { SaveOnEvent(*rec, "OnQuit"); });
    // Every background save is kept whatever the device's save moments say: on a
    // phone a run often ends there without a quit notification.
    delegate.onPause.Add(rec, [rec](bool paused) {
        if (paused)
            SaveOnEvent(*rec, "OnPause");
    });

    if (device.Logs(LogType::Info))
        engine::Log::Info("File Openned.\n" + key);
    return *rec;
}

bool File::Save(const ISerializable& file) {
    const auto* entry = FileDelegate::instance().registry_->Find(&file);
    if (entry && !entry->writable) {
        engine::Log::Error("Oxbe.File: not saved, " + file.path() +
                           " holds a file that could not be kept aside");
        return false;
    }
    if (file.path().empty()) {
        engine::Log::Error("Oxbe.File: not saved, the record has no file");
        return false;
    }
    return WriteRecord(file, file.path());
}

bool File::Delete(const fs::path& path) {
    fs::path folder = engine::Application::DataPath().lexically_normal();
    std::string name = path.filename().string();
    if (!engine::IsSafeFileName(name) || path.parent_path().lexically_normal() != folder) {
        engine::Log::Error("Oxbe.File: refused to delete " + path.string() +
                           ", which is not a save file of the data folder");
        return false;
    }
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec)
        engine::Log::Error("Oxbe.File: cannot delete " + path.string() + ": " + ec.message());
    return removed;
}

FileDelegate::FileDelegate() : registry_(std::make_unique<Registry>()) {}
FileDelegate::~FileDelegate() = default;

FileDelegate& FileDelegate::instance() {
    static FileDelegate delegate;
    return delegate;
}

void FileDelegate::OnApplicationPause(bool pauseStatus) {
    onPause.Invoke(pauseStatus);
}

void FileDelegate::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        onPause.Invoke(true);
}

void FileDelegate::OnApplicationQuit() {
    onQuit.Invoke();
}

void FileDelegate::Reset() {
    onPause.Clear();
    onQuit.Clear();
    openedFiles.clear();
    registry_->entries.clear();
    registry_->detached.clear();
}

} // namespace Oxbe
