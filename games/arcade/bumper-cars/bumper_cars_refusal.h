#pragma once
// What a refused template holds instead of a game: at its first frame it ends the
// match without a result, so the shell takes the player home.
#include "engine/core/component.h"

#include <string>

class BumperCarsRefusal : public engine::Component {
public:
    std::string reason;

protected:
    void Start() override;
};
