#pragma once
// The authored numbers of ping pong: the table and the room around it, the places
// of the paddles and the serves, the paddles' trigger boxes, the ball, the camera,
// the target, the colours and the sounds. Read from the "PingPong" record (the
// volley court reads the same keys from "Volley"); a missing or unusable value
// keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct PingPongConfig {
    // The table: its top at y = tableTop, x within +-tableHalf.x, z within +-tableHalf.y.
    glm::vec2 tableHalf{6.0f, 14.0f};
    float tableTop = 0.0f;
    float tableThickness = 0.6f;
    float netHeight = 1.0f;
    // The room's floor, under the table; a ball that reaches it is out.
    float floorTop = -6.5f;
    // Each side's steering surface (x half width, nearest and farthest |z|), at paddle height.
    glm::vec3 surface{10.0f, 3.0f, 19.5f};
    float paddleHeight = 2.0f;
    glm::vec3 paddleTrigger{3.4f, 5.0f, 2.6f};
    float paddleRadius = 1.3f;
    glm::vec3 redStart{0.0f, 2.0f, -14.0f};
    glm::vec3 blueStart{0.0f, 2.0f, 14.0f};
    // Where the first ball hangs and where each side's serve hangs.
    glm::vec3 ballStart{0.0f, 2.0f, -12.0f};
    glm::vec3 ballInit1{0.0f, 2.0f, -12.0f};
    glm::vec3 ballInit2{0.0f, 2.0f, 10.0f};
    float ballRadius = 0.45f;
    float ballBounciness = 0.8f;
    float shadowMaxOffset = 6.0f;
    int maxScore = 11;

    glm::vec3 cameraAt{0.0f, 44.0f, -13.0f};
    glm::vec3 cameraLookAt{0.0f, 0.0f, 0.5f};
    float fieldOfView = 52.0f;

    glm::vec4 background{0.13f, 0.15f, 0.20f, 1.0f};
    glm::vec4 floor{0.33f, 0.30f, 0.36f, 1.0f};
    glm::vec4 table{0.10f, 0.38f, 0.62f, 1.0f};
    glm::vec4 line{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 net{0.92f, 0.92f, 0.95f, 0.85f};
    glm::vec4 leg{0.18f, 0.18f, 0.20f, 1.0f};
    glm::vec4 ball{1.0f, 0.62f, 0.18f, 1.0f};
    glm::vec4 glow{1.0f, 0.85f, 0.45f, 0.35f};
    glm::vec4 shadow{0.02f, 0.05f, 0.10f, 0.55f};
    glm::vec4 red{0.88f, 0.20f, 0.22f, 1.0f};
    glm::vec4 blue{0.20f, 0.42f, 0.92f, 1.0f};
    glm::vec4 handle{0.55f, 0.36f, 0.20f, 1.0f};

    std::string paddle1Clip = "tap";
    std::string paddle2Clip = "click";
    std::string tableClip = "bounce";

    static PingPongConfig Load(const char* record = "PingPong");
    static PingPongConfig FromRecord(const engine::RecordReader& record);
};
