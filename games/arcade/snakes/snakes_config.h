#pragma once
// The snakes game's authored values: the arena and its edge zones, the spawn
// points, the sizes of heads and parts, the sticks, the camera, the colours and
// the sound clips. Read from the record "Snakes"; a missing or bad value keeps its
// default with a log line.
#include <glm/glm.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct SnakesConfig {
    glm::vec2 arenaHalfSize{12.0f, 21.0f}; // the edge zones start just beyond it
    float zoneThickness = 1.5f;
    glm::vec2 redStart{-4.0f, -14.0f};
    glm::vec2 redHeading{0.0f, 1.0f};
    glm::vec2 blueStart{4.0f, 14.0f};
    glm::vec2 blueHeading{0.0f, -1.0f};
    float headRadius = 0.5f;
    float partRadius = 0.45f;
    int pooledParts = 16; // parts made with the template; more are copied on demand

    float cameraSize = 21.5f;
    float stickDiameter = 300.0f;
    float stickInset = 230.0f;
    bool useRevivalBotMode = true;

    glm::vec4 floorColour{0.11f, 0.13f, 0.2f, 1.0f};
    glm::vec4 gridColour{0.16f, 0.19f, 0.28f, 1.0f};
    glm::vec4 zoneColour{0.3f, 0.34f, 0.5f, 1.0f};
    glm::vec4 backgroundColour{0.06f, 0.07f, 0.11f, 1.0f};

    std::string spawnClip = "whoosh";
    std::string dieClip = "hit_hard";
    std::string pop1Clip = "pop";
    std::string pop2Clip = "tap";

    static SnakesConfig FromRecord(const engine::RecordReader& record);
    static SnakesConfig Load();
};
