#pragma once
// Authored records: JSON files found by name under the asset roots. Games read
// them through engine::RecordReader (record_reader.h); engine code that walks the
// JSON itself includes <nlohmann/json.hpp>.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Assets {
public:
    // Searched in order, the first root holding a name wins. Default: the source
    // tree's `assets` folder, then every `games/<kind>/<game>/assets` folder (sorted);
    // the environment variable TWINFOLD_ASSETS (roots separated by ':') replaces the
    // default.
    static std::vector<std::filesystem::path> Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void AddRoot(const std::filesystem::path& root);
    // Back to the default roots (read again on next use).
    static void ResetRoots();

    // "<name>.json" from the first root that has it; names may hold folders
    // ("language/EnglishSpinWheel"). Missing: nullopt without a log line (callers
    // log their own miss). Malformed: logged as "asset <name>: ..." and nullopt.
    // Names that are absolute or hold ".." are refused and logged.
    static std::optional<nlohmann::json> LoadRecord(std::string_view name);

    // Every "*.json" directly in `folder` across all roots (a name found in an
    // earlier root hides a later one), sorted by name; each name is the one
    // LoadRecord takes ("levels/Level1"). Malformed files are logged and skipped.
    static std::vector<std::pair<std::string, nlohmann::json>>
    LoadRecordsInFolder(std::string_view folder);

    // A file's text, `path` relative to a root and with its extension.
    static std::optional<std::string> LoadText(std::string_view path);

    // True when `name` stays inside a root: relative, no "..", no NUL, no backslash.
    static bool IsSafeAssetName(std::string_view name);
};

} // namespace engine
