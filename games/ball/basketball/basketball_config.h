#pragma once
// The authored numbers of the basketball table: the courts and their walls, the
// baskets, the ball and its release jump, where new balls drop and where the bot
// gathers its ball, the camera, the colours and the sounds. Read from the
// "Basketball" record; a missing or unusable value keeps its default, with a log
// line.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct BasketballConfig {
    // The table's top is at y = 0; red's court is z <= 0, blue's z >= 0.
    glm::vec2 half{3.6f, 10.0f};
    float wallHeight = 7.0f;
    float basketZ = 8.6f; // the hoops' centres, at -z for red's, +z for blue's
    float hoopY = 2.6f;
    float hoopRadius = 0.95f;
    float boardHeight = 3.4f;
    float ballRadius = 0.5f;
    float ballMass = 0.6f;
    float ballBounce = 0.55f;
    float force = 5.0f; // upward velocity change on release
    glm::vec3 initRed{0.0f, 3.0f, -4.5f};
    glm::vec3 initBlue{0.0f, 3.0f, 4.5f};
    glm::vec3 shotPoint{-1.0f, 3.5f, 4.5f};
    float cameraHeight = 29.0f;
    float fieldOfView = 44.0f;
    // A ball this far outside the table (or below its top) has left it.
    float outMargin = 1.5f;

    glm::vec4 background{0.08f, 0.10f, 0.16f, 1.0f};
    glm::vec4 redCourt{0.78f, 0.50f, 0.36f, 1.0f};
    glm::vec4 blueCourt{0.42f, 0.55f, 0.74f, 1.0f};
    glm::vec4 line{0.97f, 0.95f, 0.90f, 1.0f};
    glm::vec4 rim{0.95f, 0.45f, 0.12f, 1.0f};
    glm::vec4 board{0.95f, 0.96f, 0.98f, 1.0f};
    glm::vec4 wall{0.22f, 0.24f, 0.32f, 1.0f};
    glm::vec4 ball{0.92f, 0.48f, 0.16f, 1.0f};
    glm::vec4 mark{0.10f, 0.10f, 0.14f, 1.0f};
    glm::vec4 red{0.90f, 0.20f, 0.25f, 1.0f};
    glm::vec4 blue{0.20f, 0.45f, 0.95f, 1.0f};

    std::string clipSneaker = "swoosh";
    std::string clipBounce = "bounce";
    std::string clipGoal = "goal";

    static BasketballConfig Load();
    static BasketballConfig FromRecord(const engine::RecordReader& record);
};
