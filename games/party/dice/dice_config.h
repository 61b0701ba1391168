#pragma once
// The authored numbers of the dice tool ("Dice" record), with defaults.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

struct DiceConfig {
    float diceJump = 9;                // throw speed, units per second
    glm::vec3 targetPoint{0, 6, 0.5f}; // what the dice are thrown towards
    glm::vec4 dieColour{0.97f, 0.96f, 0.93f, 1};
    glm::vec4 pipColour{0.12f, 0.12f, 0.16f, 1};
    glm::vec4 felt{0.15f, 0.45f, 0.32f, 1};
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};

    // The "Dice" record; missing or unusable values keep the defaults above, with a
    // log line.
    static DiceConfig Load();
};
