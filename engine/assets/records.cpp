/*
 * Turns a record name into parsed JSON: the name is checked, the roots are tried in order, and the
 * first file found is parsed. The root list is one process-wide value behind a mutex, filled on
 * first use from the environment or the source tree. Lookups walk a copy of it, so the lock is not
 * held while record files are read. The file is chosen before it is parsed, so a malformed file in
 * an earlier root still hides a good one in a later root.
 */
#include "engine/assets/records.h"

#include "engine/log/log.h"
#include "engine/storage/json_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct RootList {
    std::mutex mutex;
    // Separate from `roots` because an empty list can be a deliberate SetRoots value, which must
    // not bring the defaults back.
    bool ready = false;
    std::vector<fs::path> roots;
};

RootList& State() {
    static RootList s;
    return s;
}

std::vector<fs::path> DefaultRoots() {
    std::vector<fs::path> roots;
    if (const char* env = std::getenv("TWINFOLD_ASSETS"); env && *env) {
        std::stringstream list(env);
        // Empty items are dropped: "a::b" gives a and b, while ":" alone gives no roots, with no
        // fall back to the source tree.
        for (std::string item; std::getline(list, item, ':');)
            if (!item.empty())
                roots.emplace_back(item);
        return roots;
    }
    const fs::path source = TWINFOLD_SOURCE_DIR;
    roots.push_back(source / "assets");
    std::vector<fs::path> games;
    std::error_code ec;
    // `ec` covers opening a directory, but the loop's own step to the next entry can throw, hence
    // the catch. Games found before that are kept.
    try {
        for (auto& kind : fs::directory_iterator(source / "games", ec)) {
            if (!kind.is_directory(ec))
                continue;
            for (auto& game : fs::directory_iterator(kind.path(), ec))
                if (fs::is_directory(game.path() / "assets", ec))
                    games.push_back(game.path() / "assets");
        }
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("assets: cannot list games: ") + e.what());
    }
    // Directory order is unspecified, so sorting fixes which game wins when two hold the same
    // name. The shared folder is already in `roots` and stays first.
    std::sort(games.begin(), games.end());
    roots.insert(roots.end(), games.begin(), games.end());
    return roots;
}

std::optional<std::string> Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty string; nullopt means the file could not be opened.
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// The first root that holds `relative` as a regular file.
std::optional<fs::path> Find(const fs::path& relative) {
    std::error_code ec;
    for (auto& root : Assets::Roots()) {
        fs::path candidate = root / relative;
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::optional<json> ParseRecord(std::string_view name, const fs::path& file) {
    auto text = Slurp(file);
    if (!text) {
        Log::Error("asset " + std::string(name) + ": cannot read " + file.string());
        return std::nullopt;
    }
    std::string error;
    auto parsed = ParseJsonText(*text, error);
    if (!parsed)
        Log::Error("asset " + std::string(name) + ": " + error);
    return parsed;
}

bool CheckName(std::string_view name) {
    if (Assets::IsSafeAssetName(name))
        return true;
    std::string shown(name);
    // Control characters would break up the log line, so "a\nb" is shown as "a?b". The cast keeps
    // bytes from 0x80 up, as in UTF-8 names, from comparing as negative where char is signed.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    Log::Error("asset " + shown + ": refused name");
    return false;
}

} // namespace

std::vector<fs::path> Assets::Roots() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.ready) {
        // Runs with the mutex held, so DefaultRoots must not call Roots or SetRoots: std::mutex is
        // not recursive.
        s.roots = DefaultRoots();
        s.ready = true;
    }
    return s.roots;
}

void Assets::SetRoots(std::vector<fs::path> roots) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.roots = std::move(roots);
    s.ready = true;
}

void Assets::AddRoot(const fs::path& root) {
    // Roots() fills in the defaults if needed, so the new root is searched after them instead of
    // replacing them.
    auto roots = Roots();
    roots.push_back(root);
    SetRoots(std::move(roots));
}

void Assets::ResetRoots() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.roots.clear();
    s.ready = false;
}

bool Assets::IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/')
        return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // Whole path components are compared: "a/../b" is refused, "a..b" passes.
    for (const auto& part : fs::path(name))
        if (part == "..")
            return false;
    return true;
}

std::optional<json> Assets::LoadRecord(std::string_view name) {
    if (!CheckName(name))
        return std::nullopt;
    auto file = Find(fs::path(std::string(name) + ".json"));
    if (!file)
        return std::nullopt;
    return ParseRecord(name, *file);
}

std::vector<std::pair<std::string, json>> Assets::LoadRecordsInFolder(std::string_view folder) {
    std::vector<std::pair<std::string, json>> records;
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    // An empty folder lists the roots themselves; it has to bypass CheckName, which refuses an
    // empty name.
    if (!prefix.empty() && !CheckName(prefix))
        return records;

    // Name -> file; an earlier root hides the same name in a later one.
    std::map<std::string, fs::path> found;
    std::error_code ec;
    for (auto& root : Roots()) {
        try {
            for (auto& entry : fs::directory_iterator(root / prefix, ec)) {
                if (!entry.is_regular_file(ec) || entry.path().extension() != ".json")
                    continue;
                // Only the last extension goes: "v1.2.json" gives "v1.2", to which LoadRecord
                // appends ".json" again.
                std::string stem = entry.path().stem().string();
                found.emplace(prefix.empty() ? stem : prefix + "/" + stem, entry.path());
            }
        } catch (const fs::filesystem_error& e) {
            Log::Error("asset " + prefix + ": " + e.what());
        }
    }
    for (auto& [name, file] : found)
        if (auto record = ParseRecord(name, file))
            records.emplace_back(name, std::move(*record));
    return records;
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    if (!CheckName(path))
        return std::nullopt;
    auto file = Find(fs::path(path));
    if (!file)
        return std::nullopt;
    return Slurp(*file);
}

} // namespace engine
