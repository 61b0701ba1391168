#pragma once
// The authored look of finger boxing, in canvas units (1080 x 1920, origin at the
// centre): where the boxers stand, their heads and fists, how far they may step,
// the buttons, the colours and the clips of the sounds. Read from the
// "FingerBoxing" record; a missing or unusable value keeps its default with a log
// line, and a ring whose fists could never reach a head refuses to start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct FingerBoxingConfig {
    float boxerY = 400.0f; // each boxer's distance from the centre line
    float border = 270.0f; // the farthest a boxer steps from the middle
    float headRadius = 100.0f;
    float fistX = 130.0f;          // a fist's distance from its boxer's middle
    float fistBase = 70.0f;        // where a fist starts, in front of the head
    glm::vec2 fist{90.0f, 110.0f}; // a fist at rest
    float buttonSize = 190.0f;
    float buttonY = 800.0f; // the buttons' distance from the centre line
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 skin{0.94f, 0.77f, 0.63f, 1.0f};
    glm::vec4 ring{0.93f, 0.89f, 0.80f, 1.0f};
    glm::vec4 background{0.16f, 0.14f, 0.20f, 1.0f};
    std::string popClip = "click";
    std::string punchClip = "hit_soft";
    std::string knockoutClip = "punch";
    std::string startClip = "bell";
    std::string endClip = "win";
    std::string refusal; // why the ring cannot be played; empty when it can

    static FingerBoxingConfig Load();
    static FingerBoxingConfig FromRecord(const engine::RecordReader& record);
};
