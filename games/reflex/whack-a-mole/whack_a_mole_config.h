#pragma once
// The authored look of whack-a-mole: the holes, the mole's size and touch box, the
// colours, the clips of its sounds and the presentation times of a pop. Read from
// the "WhackAMole" record; a missing or unusable value keeps its default with a
// log line, and a record without a usable list of holes refuses to start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct WhackAMoleConfig {
    float cameraSize = 8.0f;
    std::vector<glm::vec2> holes{{-2.35f, -5.7f}, {0.0f, -5.7f},  {2.35f, -5.7f}, {-2.35f, -2.5f},
                                 {0.0f, -2.5f},   {2.35f, -2.5f}, {-2.35f, 0.7f}, {0.0f, 0.7f},
                                 {2.35f, 0.7f},   {-2.35f, 3.9f}, {0.0f, 3.9f},   {2.35f, 3.9f}};
    float moleSize = 1.5f;          // the mole's width
    glm::vec2 touchBox{2.0f, 2.3f}; // around the risen mole
    float scoreAfter = 0.15f;       // from the hit to the point
    float popSpeed = 10.0f;         // how fast the pop and the hide draw, per second
    glm::vec4 background{0.36f, 0.62f, 0.27f, 1.0f};
    glm::vec4 grass{0.42f, 0.70f, 0.31f, 1.0f};
    glm::vec4 hole{0.20f, 0.13f, 0.08f, 1.0f};
    glm::vec4 fur{0.55f, 0.38f, 0.24f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    std::string showClip = "pop";
    std::string hitClip = "hit";
    std::string missClip = "tap";
    std::string refusal; // why the record cannot be played; empty when it can

    static WhackAMoleConfig Load();
    static WhackAMoleConfig FromRecord(const engine::RecordReader& record);
};
