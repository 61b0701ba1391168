#pragma once
// The game registry: one line per game, each registering its template(s) under the
// names the "ModeGames" list uses.
namespace engine {
class World;
}

namespace games {

void RegisterAll(engine::World& world);

} // namespace games
