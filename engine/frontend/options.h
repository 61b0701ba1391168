#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string game;  // catalogue id or name
    std::string rival; // friend | bot | one
    std::string level; // easy | normal | hard
    bool monkey = false;
    std::string touches; // --touches: a touch script replayed from each match's start
    std::string screenshot;
    double screenshotAt = 0;
    int cropWidth = 0, cropHeight = 0; // --screenshot-crop: the middle, scaled to this
    bool listGames = false;
    bool verbose = false; // information lines on standard error too
    bool help = false;
    int width = 540, height = 960;
};

// The longest run --seconds and --at accept (about 115 days): longer is a typo.
inline constexpr double kMaxRunSeconds = 1e7;

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<RunOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
// One line per option.
std::string UsageText();

} // namespace engine
