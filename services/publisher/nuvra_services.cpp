/*
 * Keeps text-file access inside the data folder and answers a few questions about names and
 * screens. Each read or write first passes its path through Resolve, and an empty result stops the
 * operation before the disk is touched. The reader with a separator builds on the plain reader, so
 * it inherits that check. The remaining helpers hold no state and can be called in any order.
 */
#include "services/publisher/nuvra_services.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fs = std::filesystem;

namespace Nuvra {
namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// No part of `path` below the data folder may be a link: a link could lead out.
bool ThroughLink(const fs::path& root, const fs::path& path) {
    // Tests each prefix in turn: for "a/b.txt" first root/a, then root/a/b.txt. The root itself is
    // not tested. Parts that do not exist yet are no links, so a path to a new file passes.
    fs::path at = root;
    for (const fs::path& part : path.lexically_relative(root)) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec)))
            return true;
    }
    return false;
}

fs::path ConfigPath(std::string_view name) {
    return engine::Application::DataPath() / "1_Nuvra" / "Resources" / name;
}

} // namespace

// Normalises by text alone, so "a/../b.txt" becomes "b.txt" before the checks, and the result need
// not exist. Callers must test for an empty path, which stands for a refusal.
fs::path FileServices::Resolve(const fs::path& path) {
    const fs::path root = engine::Application::DataPath().lexically_normal();
    const fs::path full = (path.is_absolute() ? path : root / path).lexically_normal();
    const fs::path rel = full.lexically_relative(root);
    // A relative path of "." is the data folder itself, which is no file, and a first part of ".."
    // means that the path climbed out. Comparing whole parts still allows a name such as
    // "..notes".
    if (path.empty() || rel.empty() || rel == "." || *rel.begin() == "..") {
        engine::Log::Error("FileServices: " + path.string() +
                           " is outside the application's data folder; refused");
        return {};
    }
    if (ThroughLink(root, full)) {
        engine::Log::Error("FileServices: " + path.string() + " goes through a link; refused");
        return {};
    }
    return full;
}

bool FileServices::WriteContentToTextFile(const fs::path& path, std::string_view content,
                                          bool append) {
    const fs::path file = Resolve(path);
    if (file.empty())
        return false;
    std::string text(content);
    text += '\n';
    // Replacing goes through the atomic writer; only appending continues below.
    if (!append)
        return engine::WriteFileAtomic(file, text);
    std::error_code ec;
    // The error code is not read here: if the folder could not be made, the append fails and is
    // reported instead.
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (engine::AppendToFile(file, text, &error))
        return true;
    engine::Log::Error("FileServices: cannot append to " + file.string() + ": " + error);
    return false;
}

std::string FileServices::ReadContentFromTextFile(const fs::path& path) {
    const fs::path file = Resolve(path);
    if (file.empty())
        return {};
    return engine::ReadFile(file).value_or(std::string());
}

std::string FileServices::ReadContentFromTextFile(const fs::path& path,
                                                  std::string_view nextLineSeparator) {
    const std::string all = ReadContentFromTextFile(path);
    std::string out;
    std::size_t start = 0;
    // Accepts both line endings: "a\r\nb" with the separator ", " gives "a, b, ". An empty line
    // adds a separator alone, and a final line break does not add an extra line.
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        std::string_view line(all.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out += line;
        out += nextLineSeparator;
        start = end + 1;
    }
    return out;
}

fs::path NuvraServices::AttributionConfigPath() {
    return ConfigPath("AttributionConfig.json");
}
fs::path NuvraServices::MediationConfigPath() {
    return ConfigPath("MediationConfig.json");
}
fs::path NuvraServices::AdNetworkConfigPath() {
    return ConfigPath("AdNetworkConfig.json");
}

bool NuvraServices::IsContainWhiteSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsBlank);
}

// " Level Up " becomes "level_up", while "level-1" becomes "invalid_name". The order matters:
// trimming comes before blanks turn into "_", or outer blanks would end up as underscores.
std::string NuvraServices::ValidateEventName(std::string_view eventName) {
    if (eventName.empty())
        return "not_specified";
    std::string name;
    for (char c : eventName)
        name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
    // base() turns the reverse position into one just past the last non-blank. For blanks only,
    // first is the end and last the beginning, hence the comparison before the copy.
    const auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlank).base();
    name = first < last ? std::string(first, last) : std::string();
    // A name of blanks only would be logged as an event without a name.
    if (name.empty())
        return "not_specified";
    for (char& c : name)
        if (IsBlank(c))
            c = '_';
    const bool clean = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    return clean ? name : "invalid_name";
}

bool NuvraServices::IsTablet() {
    return IsTablet(engine::Application::ScreenWidth(), engine::Application::ScreenHeight(),
                    engine::Application::Dpi(), engine::Application::Platform());
}

// 2048 by 1536 at 264 dots per inch has a diagonal of about 9.7 inches and passes; 1920 by 1080 at
// 400 has about 5.5 and does not.
bool NuvraServices::IsTablet(int width, int height, float dpi, std::string_view platform) {
    if (std::max(width, height) < 800 || (platform != "Android" && platform != "iOS"))
        return false;
    // Written as a negation so that NaN is rejected along with zero and negative values, before
    // the divisions.
    if (!(dpi > 0))
        return false;
    const double w = width / static_cast<double>(dpi);
    const double h = height / static_cast<double>(dpi);
    return std::sqrt(w * w + h * h) >= 6.5;
}

} // namespace Nuvra

void InitSocial::OnInitialized() {
    engine::Log::Error("InitSocial: OnInitialized");
}

void InitSocial::OnHideGame(bool) {}
