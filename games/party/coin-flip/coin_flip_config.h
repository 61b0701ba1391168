#pragma once
// The authored numbers of the coin flip ("CoinFlip" record), with defaults.
#include <glm/vec4.hpp>

#include <array>
#include <string>

struct CoinFlipConfig {
    float finishTime = 3;
    int flipHalfTurns = 9;
    float hopHeight = 420;
    float coinSize = 460;
    std::array<std::string, 2> sideNames{"HEADS", "TAILS"};
    std::array<std::string, 2> sideLetters{"H", "T"};
    std::array<glm::vec4, 2> sideColours{glm::vec4{0.98f, 0.76f, 0.22f, 1},
                                         glm::vec4{0.78f, 0.80f, 0.86f, 1}};
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};

    // The "CoinFlip" record; missing or unusable values keep the defaults above,
    // with a log line.
    static CoinFlipConfig Load();
};
