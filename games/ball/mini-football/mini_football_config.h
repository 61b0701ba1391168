#pragma once
// The authored numbers of mini football: the pitch, the goals, the footballers of
// a side (start and movement box; blue's are red's turned through the centre),
// speeds, the bot's reach, the ball, the sticks, colours and sounds. Read from the
// "MiniFootball" record; a missing or unusable value keeps its default, logged.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct MiniFootballerConfig {
    glm::vec2 start{0.0f};
    glm::vec2 boxMin{-8.4f, -17.0f}; // where it may run
    glm::vec2 boxMax{8.4f, 17.0f};
};

struct MiniFootballConfig {
    float cameraSize = 20.0f;
    glm::vec2 pitchHalf{8.4f, 17.0f};
    float wallThickness = 1.0f;
    float wallBounciness = 0.8f;
    float goalWidth = 5.0f;
    float goalDepth = 1.8f;
    float cornerCut = 2.0f; // legs of the triangles that cut the pitch's corners

    float ballRadius = 0.6f;
    float ballMass = 1.0f;
    float ballDrag = 0.2f;
    float ballBounciness = 0.8f;

    float footballerRadius = 1.0f;
    float footballerMass = 5.0f;
    float playerSpeed = 10.0f;
    float botSpeed = 0.5f;
    // The bot's reach towards each side of the pitch.
    float botLeft = -8.4f, botRight = 8.4f, botUp = 18.0f, botDown = -18.0f;
    std::vector<MiniFootballerConfig> footballers{
        {{0.0f, -14.5f}, {-4.5f, -16.5f}, {4.5f, -9.0f}},
        {{-4.0f, -7.0f}, {-8.0f, -16.0f}, {8.0f, 12.0f}},
        {{4.0f, -7.0f}, {-8.0f, -16.0f}, {8.0f, 12.0f}},
    };

    float stickDiameter = 300.0f;
    float stickInset = 210.0f;

    glm::vec4 grass{0.22f, 0.6f, 0.3f, 1.0f};
    glm::vec4 grassStripe{0.25f, 0.66f, 0.33f, 1.0f};
    glm::vec4 line{1.0f, 1.0f, 1.0f, 0.85f};
    glm::vec4 border{0.11f, 0.3f, 0.16f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 ball{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 clock{1.0f, 1.0f, 1.0f, 0.5f};

    std::string kickClip = "hit_soft";
    std::string wallClip = "bounce";
    std::string goalClip = "cheer";

    static MiniFootballConfig Load();
    static MiniFootballConfig FromRecord(const engine::RecordReader& record);
};
