#pragma once
// The authored look of finger battle and its bot's pace: the two bars, the ready
// buttons, the press sound. Read from the "FingerBattle" record; a missing or
// unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct FingerBattleConfig {
    float percent = 0.05f;
    std::array<float, 3> botSeconds{1.0f, 0.5f, 0.1f}; // Easy, Normal, Hard
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 background{0.08f, 0.09f, 0.13f, 1.0f};
    std::string pressClip = "tap";

    static FingerBattleConfig Load();
    static FingerBattleConfig FromRecord(const engine::RecordReader& record);
};
