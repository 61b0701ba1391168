#pragma once
// The publisher's service layer: text-file helpers kept inside the application's
// data folder, event-name cleaning, a tablet test and the paths of the
// publisher's configuration files, and the empty advertising and social hooks.
#include "engine/core/component.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Nuvra {

// Paths are taken relative to the data folder; one that leaves it (an absolute
// path elsewhere, "..", a link) is refused with a log line.
class FileServices {
public:
    // `content` and a line break, appended or replacing the file. False (logged)
    // when the path is refused or the write fails.
    static bool WriteContentToTextFile(const std::filesystem::path& path, std::string_view content,
                                       bool append);
    // The whole file; empty when it is missing or refused.
    static std::string ReadContentFromTextFile(const std::filesystem::path& path);
    // Every line followed by `nextLineSeparator` (the last one too).
    static std::string ReadContentFromTextFile(const std::filesystem::path& path,
                                               std::string_view nextLineSeparator);
    // The file inside the data folder that `path` names; empty when it leaves it.
    static std::filesystem::path Resolve(const std::filesystem::path& path);
};

class NuvraServices {
public:
    static constexpr const char* EVENT_PREFIX = "pellam_game_";

    // The data folder followed by "/1_Nuvra/Resources/" and the file's name.
    static std::filesystem::path AttributionConfigPath();
    static std::filesystem::path MediationConfigPath();
    static std::filesystem::path AdNetworkConfigPath();

    static bool IsContainWhiteSpace(std::string_view text);
    // Lower case, trimmed, blanks as "_"; "not_specified" for an empty name and
    // "invalid_name" when anything but letters, digits and "_" is left.
    static std::string ValidateEventName(std::string_view eventName);
    // From the application's screen, dots per inch and platform.
    static bool IsTablet();
    // The longer side at least 800 pixels on Android or iOS, and a diagonal of
    // at least 6.5 inches.
    static bool IsTablet(int width, int height, float dpi, std::string_view platform);
};

namespace Ads {
class AdsServices {};
} // namespace Ads

} // namespace Nuvra

// The social-login hook: nothing signs in offline.
class InitSocial : public engine::Component {
public:
    void OnInitialized();
    void OnHideGame(bool isGameShown);
};
