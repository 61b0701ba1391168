#pragma once
// The game registry: one line per game, each registering its template(s) under the
// names the "ModeGames" list uses.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace games {

void RegisterAll(engine::World& world);
// Template names registered by RegisterAll, sorted.
std::vector<std::string> RegisteredTemplates(engine::World& world);

} // namespace games
