#pragma once
// The authored numbers of billiards: the table (cloth, cushions, pockets), the
// balls (size, mass, drag, bounce), the rack in the order the bot looks at it, the
// cue ball's return point, the pull's strength, colours and clips. Read from the
// "Billiards" record; an unusable value keeps its default with a log line. A rack
// that cannot give a match (none, no eight ball or two, fewer than seven balls a
// side) is a refusal: the game does not start.
#include "games/ball/billiards/bida_types.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct RackBall {
    Ball kind = Ball::RedBall;
    glm::vec2 at{0.0f};
};

struct BilliardsConfig {
    float cameraSize = 22.0f;
    glm::vec4 background{0.06f, 0.09f, 0.08f, 1.0f};
    glm::vec4 turnRed{0.30f, 0.09f, 0.11f, 1.0f};
    glm::vec4 turnBlue{0.07f, 0.12f, 0.32f, 1.0f};

    // Half the cloth's size, the cushions' and the frame's thickness.
    glm::vec2 clothHalf{7.2f, 15.0f};
    float cushion = 0.7f;
    float frame = 0.8f;
    float pocketRadius = 1.25f;
    // A ball drops once it overlaps this circle at a pocket's centre.
    float pocketCatch = 0.85f;

    float ballRadius = 0.64f;
    float ballMass = 3.0f;
    float cueMass = 3.0f;
    float ballDrag = 0.8f;
    float ballBounce = 0.95f;
    float cushionBounce = 0.8f;
    float friction = 0.05f;

    // Impulse per unit of pull; a finger this near the cue ball takes it.
    float speed = 4.5f;
    float selectRadius = 2.2f;
    glm::vec2 cueStart{0.0f, -8.5f};
    std::vector<RackBall> rack = DefaultRack();

    glm::vec4 red{0.88f, 0.20f, 0.22f, 1.0f};
    glm::vec4 blue{0.18f, 0.42f, 0.92f, 1.0f};
    glm::vec4 eight{0.08f, 0.08f, 0.09f, 1.0f};
    glm::vec4 cue{0.97f, 0.96f, 0.92f, 1.0f};
    glm::vec4 cloth{0.10f, 0.50f, 0.30f, 1.0f};
    glm::vec4 rail{0.40f, 0.22f, 0.11f, 1.0f};

    std::string clipCushion = "tap";
    std::string clipBall = "hit_soft";
    std::string clipInHole = "pop";

    std::string refusal;

    static std::vector<RackBall> DefaultRack();
    static BilliardsConfig Load();
    static BilliardsConfig FromRecord(const engine::RecordReader& record);
    // Why a rack cannot give a match; empty when it can.
    static std::string RackFault(const std::vector<RackBall>& rack);
};
