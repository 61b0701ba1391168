#pragma once
// The authored values of grab the diamond: the guard's length, the bot's reaction
// times, the hands' tags and the colours. Read from the "GrabTheDiamond" record; a
// missing or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct GrabDiamondConfig {
    static constexpr const char* kRedTag = "MangoBot";
    static constexpr const char* kBlueTag = "MangoTop";

    int guardMin = 3; // whole seconds, both ends drawn
    int guardMax = 5;
    std::array<float, 3> botSeconds{0.25f, 0.15f, 0.075f}; // Easy, Normal, Hard
    float botSpread = 0.1f;
    std::string redHandTag = kRedTag;
    std::string blueHandTag = kBlueTag;
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 table{0.47f, 0.31f, 0.19f, 1.0f};
    glm::vec4 background{0.09f, 0.08f, 0.12f, 1.0f};

    static GrabDiamondConfig Load();
    static GrabDiamondConfig FromRecord(const engine::RecordReader& record);
};
