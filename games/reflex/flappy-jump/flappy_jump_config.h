#pragma once
// The authored numbers of flappy jump: each half's view, where the blue world lies,
// the bird, the flight speeds, the scroll and the hoops along it, the floor and
// ceiling, colours and sounds. Read from the "FlappyJump" record; a missing or
// unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct FlappyJumpConfig {
    float viewSize = 4.0f;    // half the height each half of the screen shows
    float blueWorldY = 60.0f; // the blue world lies far above the red one
    float birdRadius = 0.17f; // before the bird's show scale of 2
    float birdGravityScale = 1.0f;
    float birdDrag = 0.3f; // lets the flight slow between flaps
    glm::vec2 birdSpawn{-2.2f, 0.5f};
    float defaultSpeed = 1.5f;
    float minSpeed = 1.0f;
    float maxSpeed = 3.0f;
    float scrollStart = 15.0f;
    float scrollEnd = -15.0f;
    std::vector<float> hoopXs{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
    float hoopWidth = 3.4f; // before the hoop's scale of 0.6
    float rimRadius = 0.2f;
    float zoneHeight = 0.4f;
    float floorY = -3.7f;
    float ceilingY = 4.4f;
    glm::vec4 redSky{0.98f, 0.8f, 0.7f, 1.0f};
    glm::vec4 blueSky{0.72f, 0.86f, 0.98f, 1.0f};
    glm::vec4 hills{0.45f, 0.7f, 0.45f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 bird{1.0f, 0.85f, 0.25f, 1.0f};
    std::string flyClip = "swoosh";
    std::string ballClip = "bounce";
    std::string sideClip = "hit_soft";
    std::string collectClip = "coin";
    // Why the table cannot be played; empty, as every bad value keeps its default.
    std::string refusal;

    static FlappyJumpConfig Load();
    static FlappyJumpConfig FromRecord(const engine::RecordReader& record);
};
