#pragma once
// The authored numbers of the chameleon and dragonfly match: view, flight area,
// speeds, the bot's per-level values, lick zones, tongue shape, colours and the
// lick sound. Read from the "Chameleon" record; a missing or unusable value keeps
// its default with a log line. The bot draws from its per-level lists by level, so
// each must hold exactly one value per level.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct ChameleonZone {
    glm::vec2 at{0.0f};
    glm::vec2 size{1.0f};
    int zone = 0; // which bend of the tongue, 0..2
};

struct ChameleonConfig {
    float cameraSize = 9.6f;
    float chameleonY = -7.0f; // world height of the chameleon's perch
    glm::vec2 flightTopLeft{-4.2f, 7.0f};
    glm::vec2 flightBottomRight{4.2f, -3.5f};
    float dragonflySpeed = 5.0f;
    float dragonflyRadius = 0.55f;
    std::array<float, 3> timeToMove{0.9f, 0.6f, 0.35f}; // bot dragonfly, per level
    std::array<float, 3> winRate{0.18f, 0.3f, 0.45f};   // bot chameleon, per level
    float cameraTurnSeconds = 0.6f;

    std::vector<ChameleonZone> zones;
    std::array<glm::vec3, 3> areas{glm::vec3{0, 0, 0}, glm::vec3{2, -1, 0}, glm::vec3{1, 0, 0}};
    float x1 = 0.35f;
    float x2 = 0.65f;
    int numberPoints = 24;
    float tongueWidth = 0.28f;

    std::array<glm::vec4, 2> colour{glm::vec4{0.8705f, 0.5607f, 0.4313f, 1.0f},
                                    glm::vec4{0.2588235f, 0.4862745f, 0.6666667f, 1.0f}};
    glm::vec4 backgroundColour{0.52f, 0.74f, 0.45f, 1.0f};
    glm::vec4 leafColour{0.36f, 0.6f, 0.32f, 1.0f};
    glm::vec4 tongueColour{0.92f, 0.36f, 0.48f, 1.0f};
    glm::vec4 dragonflyColour{0.25f, 0.78f, 0.86f, 1.0f};
    std::string slurpClip = "pop";

    ChameleonConfig();
    static ChameleonConfig Load();
    static ChameleonConfig FromRecord(const engine::RecordReader& record);
};
