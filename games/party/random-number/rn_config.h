#pragma once
// The authored look of the number draw: its colours and the texts of the notice
// and the help. Read from the "RandomNumber" record; a missing or unusable value
// keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct RandomNumberConfig {
    glm::vec4 background{0.09f, 0.10f, 0.20f, 1.0f};
    glm::vec4 card{0.15f, 0.17f, 0.32f, 0.98f};
    glm::vec4 drawButton{0.30f, 0.80f, 0.42f, 1.0f};
    glm::vec4 sideButton{0.30f, 0.36f, 0.62f, 1.0f};
    glm::vec4 refused{0.90f, 0.25f, 0.30f, 0.97f};
    glm::vec4 tile{0.98f, 0.70f, 0.16f, 1.0f};
    glm::vec4 tileText{0.16f, 0.10f, 0.02f, 1.0f};
    std::string noticeText = "Use 0 or more, lowest not above highest, 1 to 100 numbers";
    std::string helpText = "Press DRAW for a fresh set of numbers.\nSETTINGS changes the lowest "
                           "and highest number, how many are drawn and whether one may come up "
                           "twice.";

    static RandomNumberConfig Load();
    static RandomNumberConfig FromRecord(const engine::RecordReader& record);
};
