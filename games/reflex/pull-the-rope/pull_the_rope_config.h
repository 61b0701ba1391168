#pragma once
// The authored numbers of pull the rope: the two marks, the tap step, the rope's
// speed, the teams' layout, colours and sounds. Read from the "PullTheRope" record;
// a missing or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct PullTheRopeConfig {
    float cameraSize = 8.0f;
    float blueMark = 2.0f; // Ranges[0]: the target at or above it wins blue the round
    float redMark = -2.0f; // Ranges[1]: at or below it, red
    int pullers = 3;       // a team
    float pullerGap = 1.1f;
    float teamOffset = 2.6f; // from the rope's middle to a team's first puller
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 ground{0.45f, 0.62f, 0.33f, 1.0f};
    glm::vec4 rope{0.82f, 0.68f, 0.45f, 1.0f};
    std::string tapClip1 = "punch";
    std::string tapClip2 = "hit";

    static PullTheRopeConfig Load();
    static PullTheRopeConfig FromRecord(const engine::RecordReader& record);
};
