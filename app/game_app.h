#pragma once
// The game binary's wiring: the offline platform stack, the services' persistent
// objects, the shell's scenes and templates, every registered game, and the
// driver behind --game, --rival, --level and --monkey.
#include "engine/frontend/runner.h"

#include <memory>

namespace app {

class GameApp {
public:
    explicit GameApp(engine::RunOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Hooks for engine::Run; the app must outlive the run.
    engine::RunHooks Hooks();
    // Prints "ID<TAB>name<TAB>kind<TAB>playable|missing" per catalogue entry.
    int ListGames();

private:
    struct State;
    std::unique_ptr<State> s_;
};

// "Air Hockey", "airhockey" and "AIR-HOCKEY" name the same game.
std::string NormalizeGameName(std::string_view name);

} // namespace app
