#pragma once
// The authored numbers of the lumberjack race: the tree, the knock-out, the bot's
// pace per level, colours and the chop sound. Read from the "Lumberjack" record; a
// missing or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct LumberjackConfig {
    int numberOfTrees = 7;
    float distanceBetweenTrees = 2.0f;
    int sequenceLength = 10000;
    float sleepSeconds = 2.0f;
    float hitSeconds = 0.05f;
    std::array<float, 3> botSeconds{1.0f, 0.55f, 0.2f}; // Easy, Normal, Hard
    glm::vec4 bark{0.47f, 0.31f, 0.17f, 1.0f};
    glm::vec4 leaves{0.24f, 0.59f, 0.27f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 background{0.67f, 0.84f, 0.93f, 1.0f};
    std::string chopClip = "hit_hard";

    static LumberjackConfig Load();
    static LumberjackConfig FromRecord(const engine::RecordReader& record);
};
