#pragma once
// The authored numbers of the water game: the tank (walls, pumps, middle line),
// the balls and how water carries them, the three basket openings, the pump
// buttons, the colours and the clips behind the six sound names. Read from the
// "WaterGame" record; odd values keep their defaults with a log line, and a
// record that leaves a tank without balls refuses the game.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct WaterGameConfig {
    float cameraSize = 9.6f;
    // Each tank's centre is this far from the screen's middle; the blue tank is
    // the red one turned by 180 degrees. The rest is in the tank's own frame.
    float tankOffset = 4.8f;
    float tankHalfWidth = 3.85f;
    float floorY = -3.0f;
    float ceilingY = 3.9f;
    float wallThickness = 0.25f;
    // The pumps sit on the floor at +-pumpX; the middle line splits the tank.
    float pumpX = 2.0f;
    float midY = 0.45f;
    float rangeToPump = 0.5f;
    float maxForceTraction = 140.0f;
    float maxForceUp = 200.0f;

    // The balls: where each starts (tank frame), their size and body. Water is
    // slow: a light ball with drag and little gravity.
    std::vector<glm::vec2> balls{{-3.0f, -2.6f}, {-2.0f, -2.6f}, {-1.0f, -2.6f}, {0.0f, -2.6f},
                                 {1.0f, -2.6f},  {2.0f, -2.6f},  {3.0f, -2.6f}};
    float ballRadius = 0.32f;
    float ballMass = 0.5f;
    float ballDrag = 1.2f;
    float ballGravity = 0.45f;
    float ballBounce = 0.3f;

    // The basket's mouth (tank frame), its depth and its opening by size: Small,
    // Medium, Large.
    float basketY = 1.7f;
    float basketDepth = 0.9f;
    float basketWidths[3] = {0.85f, 1.05f, 1.35f};

    // The pump buttons below the tank, in canvas pixels.
    glm::vec2 buttonSize{340.0f, 130.0f};
    float buttonY = -3.85f; // tank frame

    glm::vec4 background{0.06f, 0.10f, 0.20f, 1.0f};
    glm::vec4 water{0.20f, 0.55f, 0.85f, 1.0f};
    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.16f, 0.43f, 0.90f, 1.0f};
    glm::vec4 ball{0.98f, 0.84f, 0.26f, 1.0f};

    std::string clipButton = "swoosh";
    std::string clipScore = "bell";

    // Why the record cannot be played; empty when it can.
    std::string refusal;

    // The "WaterGame" record; defaults (logged) when it is missing or malformed.
    static WaterGameConfig Load();
    // Values of `record` over the defaults.
    static WaterGameConfig FromRecord(const engine::RecordReader& record);
};
