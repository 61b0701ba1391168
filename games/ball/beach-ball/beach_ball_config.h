#pragma once
// The authored numbers of beach ball: the field, the ball, the cannons and their
// bullets, the bot's aiming tolerance per strength, the score rule, colours and
// clips. Read from the "BeachBall" record; a missing or unusable value keeps its
// default with a log line. A cannon list that leaves a side without a cannon
// refuses the record: the template then builds no game.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct BeachBallCannonSpot {
    bool red = true;    // red cannons stand at the bottom, blue ones at the top
    glm::vec2 at{0.0f}; // world position of the pivot
    float angle = 0.0f; // degrees about z from facing the rival's end
};

struct BeachBallConfig {
    float cameraSize = 9.6f;         // half the view height
    glm::vec2 fieldHalf{5.0f, 7.2f}; // inside the side walls and the goal lines
    float wallThickness = 0.35f;

    int startScore = 0;
    int scoreToWin = 10; // halved in the shorter match

    float ballRadius = 1.05f;
    float ballMass = 1.0f;
    float ballDrag = 0.55f;
    float ballBounciness = 0.8f;

    float fireAngle = 35.0f;    // half-width of the firing window, degrees
    float rotateSpeed = 140.0f; // degrees a second, clockwise
    float barrelLength = 0.95f;
    float cannonRadius = 0.6f;
    float bulletRadius = 0.22f;
    float bulletSpeed = 15.0f;
    float bulletMass = 0.35f;
    std::vector<BeachBallCannonSpot> cannons;
    // The bot fires when its aim is within this many degrees of the ball.
    std::array<float, 3> botAngleRange{24.0f, 12.0f, 5.0f}; // Easy, Normal, Hard

    glm::vec4 background{0.16f, 0.55f, 0.74f, 1.0f};
    glm::vec4 sand{0.96f, 0.87f, 0.64f, 1.0f};
    glm::vec4 sandEdge{0.89f, 0.76f, 0.50f, 1.0f};
    glm::vec4 wall{0.98f, 0.97f, 0.93f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    std::array<glm::vec4, 3> ballStripes{glm::vec4{0.95f, 0.25f, 0.25f, 1.0f},
                                         glm::vec4{1.0f, 0.82f, 0.2f, 1.0f},
                                         glm::vec4{0.2f, 0.55f, 0.95f, 1.0f}};

    std::string throwClip = "whoosh";
    std::string collisionClip = "hit_soft";
    std::string winClip = "goal";

    // Empty when the record can be played; else why not.
    std::string refusal;

    BeachBallConfig();
    static BeachBallConfig Load();
    static BeachBallConfig FromRecord(const engine::RecordReader& record);
};
