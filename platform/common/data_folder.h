#pragma once
// Where a local stand-in keeps its files: the folder it was given, else the
// application's data folder.
#include "engine/app/app_info.h"

#include <filesystem>
#include <string_view>

namespace platform {

inline std::filesystem::path DataFile(const std::filesystem::path& folder, std::string_view name) {
    return (folder.empty() ? engine::Application::DataPath() : folder) /
           std::filesystem::path(name);
}

} // namespace platform
