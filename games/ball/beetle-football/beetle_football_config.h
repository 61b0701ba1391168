#pragma once
// The authored numbers of dung-beetle football: the field and its finish lines,
// the ball's growth, the beetles, the field beetles' places, the bot, the path
// grid over the field, the sticks, colours and the sound. Read from the
// "DungBeetleFootball" record; a missing or unusable value keeps its default.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct BeetleFootballConfig {
    float cameraSize = 10.0f;
    glm::vec2 fieldHalf{5.0f, 8.6f};
    float wallThickness = 0.6f;
    float lineWidth = 5.0f; // the finish line's mouth in each end wall

    float ballRadius = 0.45f;
    float ballMass = 2.0f;
    float scaleSpeed = 30.0f, massGrowth = 2.0f, drag = 10.0f;
    float maxScale = 2.5f;

    float beetleRadius = 0.55f;
    float beetleMass = 3.0f;
    float beetleDrag = 6.0f;
    float moveSpeed = 5.0f;
    float rotateSpeed = 360.0f;
    glm::vec2 redStart{0.0f, -6.5f};
    glm::vec2 blueStart{0.0f, 6.5f};
    glm::vec2 ballStart{0.0f, 0.0f};

    std::vector<glm::vec2> fieldBeetles{{-3.0f, 2.5f}, {3.0f, -2.5f}};
    float fieldBeetleRadius = 0.6f;
    float kick = 300.0f;

    float botSmoothTime = 1.5f; // Normal; Easy 2 and Hard 1 are the rules'
    float botRotateSpeed = 100.0f;
    float botStart = 3.0f;
    float gridStep = 0.8f;
    float gridRadius = 0.45f;

    float stickDiameter = 300.0f;
    float stickInset = 210.0f;

    glm::vec4 soil{0.58f, 0.44f, 0.28f, 1.0f};
    glm::vec4 soilEdge{0.45f, 0.33f, 0.2f, 1.0f};
    glm::vec4 border{0.25f, 0.18f, 0.11f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 dung{0.36f, 0.25f, 0.14f, 1.0f};
    glm::vec4 fieldBeetle{0.3f, 0.62f, 0.35f, 1.0f};

    std::string medusaClip = "pop";

    static BeetleFootballConfig Load();
    static BeetleFootballConfig FromRecord(const engine::RecordReader& record);
};
