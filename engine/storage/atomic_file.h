#pragma once
// Whole-file reads and crash-safe writes for saves and settings. A write either
// lands completely or leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes through a temporary file in the same folder, syncs it, renames it over
// `file` and syncs the folder. Creates missing parent folders. False (and a log
// line) when any step fails; the old content is then untouched.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Keeps a bad file for later inspection: renames it to `<name>.corrupt`, or to
// `<name>.corrupt.1`, `.2` ... when earlier copies exist, so none is overwritten.
bool MoveAside(const std::filesystem::path& file);

// True for a plain file name: not empty, no path separator, no "..", no NUL.
bool IsSafeFileName(std::string_view name);

} // namespace engine
