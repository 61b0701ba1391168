// The game binary: parses the options and runs the shell headless or in a window.
#include "engine/app/app_info.h"
#include "engine/frontend/runner.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <cstdio>
#include <string>
#include <vector>

// Returns 2 for options that fail to parse or are refused, 0 after help, and otherwise what the
// engine's run returns. Help is tested before the refusal, so --help together with --game still
// prints the usage.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "twinfold: %s\n%s", error.c_str(), engine::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(engine::UsageText().c_str(), stdout);
        return 0;
    }
    if (options->listGames || !options->game.empty() || options->monkey) {
        std::fprintf(stderr, "twinfold: the game catalogue is not part of this build yet\n");
        return 2;
    }
    engine::RunHooks hooks;
    // The settings are opened inside the hook, so the early returns above never touch
    // settings.json.
    hooks.setup = [](engine::World&, const engine::RunOptions&) {
        engine::Prefs::Shared().Open(engine::Application::DataPath() / "settings.json");
    };
    return engine::Run(*options, hooks);
}
