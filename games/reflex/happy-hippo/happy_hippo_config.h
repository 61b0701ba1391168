#pragma once
// The authored numbers of happy hippo: the pond, the balls, the hippos' reach,
// the labels and splashes, colours and sounds. Read from the "HappyHippo" record;
// a missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct HappyHippoConfig {
    float cameraSize = 8.0f;
    glm::vec2 pondHalf{3.0f, 4.6f}; // narrow enough to leave the bar its sides
    float ballRadius = 0.38f;
    int countRedBall = 6;
    int countBlueBall = 6;
    float mouthReach = 1.1f; // how far a bite thrusts the head into the pond
    glm::vec2 mouthSize{2.6f, 1.3f};
    float splashSeconds = 0.8f;
    float labelSeconds = 0.9f;
    glm::vec4 water{0.24f, 0.62f, 0.78f, 1.0f};
    glm::vec4 rim{0.52f, 0.4f, 0.3f, 1.0f};
    glm::vec4 grass{0.35f, 0.58f, 0.32f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 minus{0.2f, 0.2f, 0.22f, 1.0f};
    std::string ballClip1 = "pop";
    std::string ballClip2 = "bounce";
    std::string splashClip = "splash";

    static HappyHippoConfig Load();
    static HappyHippoConfig FromRecord(const engine::RecordReader& record);
};
