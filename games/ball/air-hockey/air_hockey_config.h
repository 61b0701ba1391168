#pragma once
// The authored numbers of the air-hockey table: rink, goals, paddles and their
// boxes, puck, physics and hit sounds. Read from the "AirHockey" record; every
// missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct AirHockeyConfig {
    // Gain from position error to paddle velocity (1/s).
    float power = 10.0f;
    // Half the view height in world units (the camera's orthographic size).
    float cameraSize = 10.0f;

    // Inner half extents of the rink; the goal mouths open in its end walls.
    glm::vec2 rinkHalfSize{5.2f, 9.0f};
    float wallThickness = 1.0f;
    float goalWidth = 4.0f;
    float goalDepth = 2.0f;
    float wallBounciness = 0.85f;
    // Legs of the triangles that cut the rink's corners.
    float cornerCut = 1.4f;

    float paddleRadius = 1.25f;
    float paddleMass = 5.0f;
    // Drag equal to the power lets a paddle given one velocity towards a still
    // finger come to rest on it.
    float paddleDrag = 10.0f;
    glm::vec2 p1Min{-3.95f, -7.75f};
    glm::vec2 p1Max{3.95f, -1.25f};
    glm::vec2 p2Min{-3.95f, 1.25f};
    glm::vec2 p2Max{3.95f, 7.75f};
    glm::vec2 p1Start{0.0f, -6.5f};
    glm::vec2 p2Start{0.0f, 6.5f};

    float puckRadius = 0.9f;
    float puckMass = 1.0f;
    float puckDrag = 0.3f;
    float puckBounciness = 0.9f;

    std::vector<std::string> hitSounds{"hit", "hit_soft"};
    std::string goalSound = "goal";

    // The "AirHockey" record; defaults (logged) when it is missing or malformed.
    static AirHockeyConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static AirHockeyConfig FromRecord(const engine::RecordReader& record);
};
