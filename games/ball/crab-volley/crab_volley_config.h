#pragma once
// The authored numbers of crab volley: the court, the ball, the crabs, the bot's
// follow rates and the sounds. Read from the "CrabVolley" record; a missing or
// unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct CrabVolleyConfig {
    float cameraSize = 9.0f;
    // Inner half extents of the sand; the floors close its ends, the walls its sides.
    glm::vec2 courtHalf{4.7f, 8.3f};
    float wallThickness = 0.6f;
    float wallBounciness = 1.0f;
    // Push of a wall on the ball, along the contact normal.
    float bouncySurface = 5.0f;

    float ballRadius = 0.55f;
    float ballMass = 1.0f;
    float ballDrag = 0.35f;
    float ballSpeed = 5.0f;
    // A ball slower than this for the stall time is served again (the bot only
    // reaches the ball high in its half, so a ball at rest below that waits for ever).
    float stallSpeed = 0.6f;
    float stallSeconds = 3.0f;

    float crabRadius = 1.3f;
    glm::vec2 redStart{0.0f, -6.2f};
    glm::vec2 blueStart{0.0f, 6.2f};
    float duration = 20.0f; // follow rate towards a finger
    float speedBall = 5.0f; // push strength while the ball overlaps a crab
    std::array<float, 3> botSpeeds{0.5f, 1.5f, 4.0f}; // Easy, Normal, Hard

    glm::vec4 sea{0.13f, 0.45f, 0.62f, 1.0f};
    glm::vec4 sand{0.96f, 0.86f, 0.62f, 1.0f};
    glm::vec4 sandEdge{0.88f, 0.74f, 0.47f, 1.0f};
    glm::vec4 net{1.0f, 1.0f, 1.0f, 0.85f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 ball{1.0f, 0.98f, 0.92f, 1.0f};
    glm::vec4 ballStripe{0.98f, 0.62f, 0.16f, 1.0f};

    std::string hitClip = "bounce";
    std::string loseRedClip = "buzzer";
    std::string loseBlueClip = "buzzer";

    static CrabVolleyConfig Load();
    static CrabVolleyConfig FromRecord(const engine::RecordReader& record);
};
