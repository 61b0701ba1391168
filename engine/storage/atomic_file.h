#pragma once
// Whole-file reads and crash-safe writes for saves and settings. A write either
// lands completely or leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes through a temporary file in the same folder, syncs it, renames it over
// `file` and syncs the folder. Creates missing parent folders. Refuses a `file`
// that is a symbolic link. False (and a log line) when any step fails; the old
// content is then untouched.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nullopt when it is missing or cannot be read. A symbolic
// link is refused with a log line, and so it is for the writes below.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Appends to `file`, creating it and refusing a link; false with the reason in
// `error` when it fails (the caller decides how often to say so).
bool AppendToFile(const std::filesystem::path& file, std::string_view bytes,
                  std::string* error = nullptr);

// Removes the temporary files that saves interrupted by a kill left in `folder`
// (those of running processes stay); gives how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Keeps a bad file for later inspection: renames it to `<name>.corrupt`, or to
// `<name>.corrupt.1`, `.2` ... when earlier copies exist, so none is overwritten.
bool MoveAside(const std::filesystem::path& file);

// True for a plain file name: not empty, no path separator, no "..", no NUL.
bool IsSafeFileName(std::string_view name);

} // namespace engine
