#pragma once
// The authored numbers of the coin toss ("CoinToss" record), with defaults.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>

struct CoinTossConfig {
    float coinRadius = 0.9f;
    float coinThickness = 0.12f;
    float coinMass = 1;
    float coinSpeed = 8;
    float maxSpin = 30; // radians per second
    float throwTimeout = 6;
    glm::vec3 spawnPoint{0, 0, -1};
    glm::vec3 targetPoint{0, 4, 0.5f};
    std::array<std::string, 2> faceNames{"HEADS", "TAILS"};
    std::array<glm::vec4, 2> faceColours{glm::vec4{0.98f, 0.76f, 0.22f, 1},
                                         glm::vec4{0.78f, 0.80f, 0.86f, 1}};
    glm::vec4 felt{0.15f, 0.45f, 0.32f, 1};
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};

    // The "CoinToss" record; missing or unusable values keep the defaults above,
    // with a log line.
    static CoinTossConfig Load();
};
