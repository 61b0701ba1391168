#pragma once
// The authored numbers of the mini-golf board: view, board and walls, the two
// sides' spawn points, ball, hole, aiming, the bot's table, the courses with
// their obstacles, colours and the clips behind the three sounds. Read from the
// "MiniGolf" record; every missing or unusable value keeps its default, with a
// log line. A course list with nothing usable is kept empty: the match refuses
// to start.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct MiniGolfObstacleConfig {
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    glm::vec2 at{0.0f};
    glm::vec2 size{1.0f, 0.5f}; // a circle's diameter is size.x
    float angle = 0.0f;         // degrees about z
    float spin = 0.0f;          // degrees per second; 0 stands still
};

struct MiniGolfCourseConfig {
    // The bot's aim point, pulled to from blue's ball like a finger (the ball goes
    // the opposite way).
    glm::vec2 botTarget{0.0f, 8.0f};
    std::vector<MiniGolfObstacleConfig> obstacles;
};

struct MiniGolfConfig {
    float cameraSize = 8.0f;         // half the view height
    glm::vec2 boardHalf{4.1f, 7.0f}; // inside the walls
    float wallThickness = 0.5f;
    float wallBounciness = 0.8f;
    float timeShowingPista = 0.35f;
    int maxScore = 10;

    glm::vec2 redBall{0.0f, -5.6f};
    glm::vec2 redHole{0.0f, 5.6f};
    glm::vec2 blueBall{0.0f, 5.6f};
    glm::vec2 blueHole{0.0f, -5.6f};

    float ballRadius = 0.45f;
    float ballMass = 1.0f;
    float ballDrag = 0.7f;
    float defaultForce = 150.0f;
    float speedDecayRate = 0.3f;
    float magnitudeVelocity = 12.0f;
    float holeRadius = 0.6f;

    float maxDistance = 5.0f;
    float touchRadius = 0.5f; // a fingertip around the touch point
    glm::vec2 aimRed{0.0f, -5.0f};
    glm::vec2 aimBlue{0.0f, 5.0f};

    // Easy, Normal, Hard.
    std::array<float, 3> botTimeToShoot{2.0f, 1.5f, 1.0f};
    std::array<float, 3> botForce{250.0f, 300.0f, 400.0f};

    glm::vec4 feltRed{0.80f, 0.36f, 0.34f, 1.0f};
    glm::vec4 feltBlue{0.30f, 0.48f, 0.82f, 1.0f};
    glm::vec4 wallColour{0.30f, 0.22f, 0.16f, 1.0f};
    glm::vec4 obstacleColour{0.96f, 0.92f, 0.80f, 1.0f};
    glm::vec4 backgroundColour{0.12f, 0.30f, 0.17f, 1.0f};
    glm::vec4 ballColour{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 holeColour{0.06f, 0.07f, 0.06f, 1.0f};
    glm::vec4 lineColour{1.0f, 1.0f, 1.0f, 0.85f};

    std::string inHoleClip = "bell";
    std::string collisionClip = "hit_soft";
    std::string changeTurnClip = "whoosh";

    std::vector<MiniGolfCourseConfig> courses = DefaultCourses();

    static std::vector<MiniGolfCourseConfig> DefaultCourses();
    // The "MiniGolf" record; defaults (logged) when it is missing or malformed.
    static MiniGolfConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped. A
    // "courses" list that holds no usable course is kept empty.
    static MiniGolfConfig FromRecord(const engine::RecordReader& record);
};
