// The game binary: parses the options and runs the shell headless or in a window.
#include "app/game_app.h"
#include "engine/frontend/runner.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "twinfold: %s\nRun twinfold --help for every option.\n",
                     error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(engine::UsageText().c_str(), stdout);
        return 0;
    }
    app::GameApp game(*options);
    if (options->listGames)
        return game.ListGames();
    return engine::Run(*options, game.Hooks());
}
