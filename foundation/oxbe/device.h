#pragma once
// The authored record that configures the save files: log flags, save moments,
// the file suffix, the cipher's key material and the encryption switch.
#include <filesystem>
#include <string>
#include <string_view>

namespace Oxbe {

enum class LogType : int { None = 0, Info = 1, Error = 2 };
enum class SaveEvent : int { OnQuit = 0, OnPause = 1 };

constexpr LogType operator|(LogType a, LogType b) {
    return static_cast<LogType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SaveEvent operator|(SaveEvent a, SaveEvent b) {
    return static_cast<SaveEvent>(static_cast<int>(a) | static_cast<int>(b));
}

class Device {
public:
    LogType logType = LogType::None;
    SaveEvent saveEvent = SaveEvent::OnQuit;
    std::string fileDirectory = "/Oxbe/File/Files";
    std::string fileType = ".ea";
    // Key material comes from the authored record only; it is never logged.
    std::string passwordHash;
    std::string saltKey;
    std::string viKey;
    bool encrypt = false;
    // Why the authored record could not be used; empty when it could. While it
    // is set no save file is read or written.
    std::string fault;

    // The record named "config/oxbe_device", loaded on first use. A missing or
    // malformed record is logged and noted in `fault`.
    // Tests and tools may assign to it.
    static Device& instance();
    // Drops the loaded record so the next instance() reads it again.
    static void Reload();

    bool Logs(LogType flag) const {
        return (static_cast<int>(logType) & static_cast<int>(flag)) != 0;
    }
    bool SavesOn(SaveEvent flag) const {
        return (static_cast<int>(saveEvent) & static_cast<int>(flag)) != 0;
    }

    // The application's data folder joined with `fileName`.
    static std::filesystem::path filePath(std::string_view fileName);
    // "(" + short type name + ")" + fileType; not the name File::Open uses.
    template <class T> static std::filesystem::path filePath() {
        return filePath("(" + ShortName(T::TypeFullName()) + ")" + instance().fileType);
    }
    // The data folder, whatever `directory` says.
    static std::filesystem::path path(std::string_view directory);

    static bool PasswordHashVal(std::string_view text) { return text.size() == 20; }
    static bool SaltKeyVal(std::string_view text) { return text.size() == 18; }
    static bool VIKeyVal(std::string_view text) { return text.size() == 16; }

    // "Oxbe.Audio+Data" -> "Data".
    static std::string ShortName(std::string_view fullName);
};

} // namespace Oxbe
