#pragma once
// What a refused board template holds instead of a game: at its first frame it
// says why and ends the match without a result, so the shell takes the players
// home rather than waiting on a game that never plays.
#include "engine/core/component.h"

#include <string>

class BoardRefusal : public engine::Component {
public:
    std::string game;   // names the game in the line
    std::string reason; // why its table cannot be played

protected:
    void Start() override;
};

namespace engine {
class Object;
}

// When `reason` says why a table was refused, puts a BoardRefusal for `game` on
// `root` and answers true: the builder then builds nothing else.
bool RefuseBoard(engine::Object& root, const std::string& game, const std::string& reason);
