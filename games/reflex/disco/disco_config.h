#pragma once
// The authored numbers of disco: the floor, where the lanes, zones and limits lie,
// the notes (size, speed, how often, how long), the clock, colours and the catch
// sound. Read from the "Disco" record; a missing or unusable value keeps its
// default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct DiscoConfig {
    float cameraSize = 8.0f;
    float laneX = 1.45f; // each lane's centre, left and right of the middle
    float laneWidth = 2.5f;
    float zoneY = 5.0f; // the zones' centres, down and up
    float zoneHeight = 1.3f;
    float limitY = 6.4f; // the lines behind the zones
    float noteRadius = 0.42f;
    float noteSpeed = 4.5f;
    glm::vec2 spawnEvery{0.6f, 1.2f};
    float noteSeconds = 3.0f;
    int clockSeconds = 180;
    glm::vec4 floor{0.12f, 0.07f, 0.2f, 1.0f};
    glm::vec4 lane{0.24f, 0.15f, 0.36f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    std::string catchClip = "pop";
    // Why the table cannot be played; empty, as every bad value keeps its default.
    std::string refusal;

    static DiscoConfig Load();
    static DiscoConfig FromRecord(const engine::RecordReader& record);
};
