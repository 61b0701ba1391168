#pragma once
// The authored look of hand slap: where the hands lie and pull back to, their
// size, colours and the slap's sound. Read from the "HandSlap" record; a missing
// or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct HandSlapConfig {
    float cameraSize = 8.0f;
    float handY = 2.6f;     // each hand's distance from the centre line
    float dodgeBack = 2.2f; // how far a pulled-back hand goes towards its own edge
    float handScale = 0.55f;
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 skin{0.94f, 0.77f, 0.63f, 1.0f};
    glm::vec4 table{0.47f, 0.33f, 0.23f, 1.0f};
    glm::vec4 background{0.15f, 0.12f, 0.11f, 1.0f};
    std::string slapClip = "hit";

    static HandSlapConfig Load();
    static HandSlapConfig FromRecord(const engine::RecordReader& record);
};
