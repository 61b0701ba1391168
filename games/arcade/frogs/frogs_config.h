#pragma once
// The authored numbers of the frogs match: the pond, the pads and the frogs' start
// pads, the insects the spawner draws from and where they come, sizes and
// colours. Read from the "Frogs" record; a missing or unusable value keeps its
// default with a log line. The spawner draws from its lists, so an empty list or
// an unknown insect name keeps the default list.
#include "games/arcade/frogs/frogs_rules.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class RecordReader;
}

struct FrogsConfig {
    float cameraSize = 9.6f;
    std::vector<glm::vec2> pads;
    int redStart = 0;
    int blueStart = 1;
    float padRadius = 1.15f;
    float frogRadius = 0.55f;
    std::vector<frogs::Insect> insects{frogs::Insect::Fly, frogs::Insect::Fly,
                                       frogs::Insect::Dragonfly};
    std::vector<glm::vec2> spawnTargets;
    float cooldown = 10.0f;
    float insectRadius = 0.45f;

    glm::vec4 waterColour{0.16f, 0.42f, 0.58f, 1.0f};
    glm::vec4 padColour{0.3f, 0.66f, 0.3f, 1.0f};
    glm::vec4 redColour{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 blueColour{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 redFrog{0.9f, 0.3f, 0.3f, 1.0f};
    glm::vec4 blueFrog{0.3f, 0.5f, 0.95f, 1.0f};

    FrogsConfig();
    static FrogsConfig Load();
    static FrogsConfig FromRecord(const engine::RecordReader& record);
};
