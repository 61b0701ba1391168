#pragma once
// The game registry: one row per template the "ModeGames" list names, with the
// authored record its builder reads and the function that registers the builder.
#include <span>
#include <string_view>

namespace engine {
class World;
}

namespace games {

struct GameRow {
    std::string_view templateName;
    // The game's record under its assets folder; records are found by name across
    // every game's folder, so two games may not share one. Empty: reads none.
    std::string_view record;
    void (*registerFn)(engine::World&);
};

// Every row.
std::span<const GameRow> Rows();

// Registers `rows`. A row naming a template or record an earlier row named, or a
// template the world already holds, is an error: logged and refused. A function
// shared by rows runs once; a row whose function leaves its template missing is
// logged. Returns how many rows were registered.
int RegisterRows(engine::World& world, std::span<const GameRow> rows);
void RegisterAll(engine::World& world);

} // namespace games
