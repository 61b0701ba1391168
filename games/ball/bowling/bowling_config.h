#pragma once
// The authored numbers of the bowling lane: its size and rails, the pin rack, the
// ball, the camera behind the foul line, the colours and the sounds. Read from the
// "Bowling" record; a missing or unusable value keeps its default, with a log line.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct BowlingConfig {
    // The lane runs along +z from the bowler; its top is at y = 0.
    float laneHalfWidth = 1.5f;
    float laneStartZ = -8.5f;
    float laneEndZ = 7.0f;
    float railHeight = 0.45f; // low walls along the lane that keep the ball on it
    float pitDepth = 0.8f;    // the pit behind the pins, where they fall
    float pitLength = 2.2f;
    // The rack: the head pin and the spacing of the triangle of ten.
    float headPinZ = 3.6f;
    float pinSpacing = 0.6f;
    float pinRadius = 0.16f;
    float pinHeight = 0.95f;
    float pinMass = 1.5f;
    float ballRadius = 0.42f;
    float ballMass = 7.0f;
    // Camera behind the foul line, pitched down over the lane.
    glm::vec3 cameraPosition{0.0f, 5.0f, -9.5f};
    float fieldOfView = 52.0f;
    // Distance in front of the camera at which touches become world points: the
    // ball's depth, so the ball follows the finger.
    float touchDepth = 5.6f;

    glm::vec4 background{0.07f, 0.08f, 0.14f, 1.0f};
    glm::vec4 lane{0.86f, 0.66f, 0.42f, 1.0f};
    glm::vec4 laneBoard{0.80f, 0.59f, 0.36f, 1.0f};
    glm::vec4 rail{0.24f, 0.26f, 0.34f, 1.0f};
    glm::vec4 pit{0.12f, 0.12f, 0.16f, 1.0f};
    glm::vec4 pin{0.97f, 0.96f, 0.93f, 1.0f};
    glm::vec4 pinStripe{0.85f, 0.12f, 0.14f, 1.0f};
    glm::vec4 mark{0.36f, 0.26f, 0.16f, 1.0f};
    glm::vec4 red{0.90f, 0.20f, 0.25f, 1.0f};
    glm::vec4 blue{0.20f, 0.45f, 0.95f, 1.0f};

    std::string clipBowl = "swoosh";
    std::string clipPin = "hit_hard";
    std::string clipRoll = "bounce";
    std::string clipWhistle = "bell";

    static BowlingConfig Load();
    static BowlingConfig FromRecord(const engine::RecordReader& record);
};
