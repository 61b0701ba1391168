#pragma once
// The authored numbers of the 2D crocodile dentist: the view, the mouth and its
// row of teeth, the colours, the jolt of a press and the sounds. Read from the
// "CrocodileDentist" record; a missing or unusable value keeps its default, with a
// log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct CrocodileDentistConfig {
    // Half the view height in world units.
    float cameraSize = 9.6f;
    // The teeth of the lower jaw: how many, their size and the gap between centres.
    int toothCount = 8;
    glm::vec2 toothSize{0.8f, 1.3f};
    float toothSpacing = 0.92f;
    // The row's centre; below the middle line, where the red player's thumb is.
    glm::vec2 teethCentre{0.0f, -1.4f};
    // Lives each side starts with; the bite decides the match whatever it is.
    int winScore = 0;
    // The jolt of a press: the turn of jaw and background and its time each way.
    float joltDegrees = 6.5f;
    float rotationTime = 0.03f;
    // How far a pressed tooth sinks into the gum, and in how long.
    float pressDepth = 0.45f;
    float pressTime = 0.12f;
    // The overlay's alpha after the bite.
    float darkAlpha = 0.8f;

    glm::vec4 background{0.07f, 0.10f, 0.16f, 1.0f};
    glm::vec4 turnRed{0.30f, 0.07f, 0.10f, 1.0f};
    glm::vec4 turnBlue{0.05f, 0.12f, 0.32f, 1.0f};
    glm::vec4 swamp{0.12f, 0.35f, 0.40f, 1.0f};
    glm::vec4 skin{0.30f, 0.66f, 0.25f, 1.0f};
    glm::vec4 mouth{0.62f, 0.16f, 0.24f, 1.0f};
    glm::vec4 tooth{0.98f, 0.97f, 0.92f, 1.0f};
    glm::vec4 outline{1.0f, 0.84f, 0.20f, 1.0f};
    glm::vec4 eye{1.0f, 0.93f, 0.35f, 1.0f};

    // The clips behind the named sounds.
    std::string clipPush = "tap";
    std::string clipRight = "pop";
    std::string clipTeeth = "click";
    std::string clipBite = "hit_hard";
    std::string clipLose = "lose";

    // The "CrocodileDentist" record; defaults (logged) when it is missing or malformed.
    static CrocodileDentistConfig Load();
    static CrocodileDentistConfig FromRecord(const engine::RecordReader& record);
};
