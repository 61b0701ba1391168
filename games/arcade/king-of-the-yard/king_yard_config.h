#pragma once
// Every number the yard leaves open, with working defaults, and the reading of the
// authored record "KingOfTheYard". The drinks' spawn list is checked here: a drink
// draws a new spot that differs from its own, so the list needs two distinct spots.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct KingYardConfig {
    float cameraSize = 9.6f;        // half the view height
    glm::vec2 yardHalf{3.8f, 5.8f}; // the lawn inside the fences, clear of the bar's panels

    int startScore = 0;
    int scoreToWinOrLose = 30;
    std::string revivalText = "Revive: the bot's crown time starts again from zero.";

    float runnerRadius = 0.45f;
    float runnerSpeed = 4.5f;
    float runnerTurnSpeed = 10.0f;
    float pushForce = 9.0f;     // units a second given by a push
    float runnerDrag = 3.0f;    // how fast a push dies away
    float speedUpRatio = 1.6f;  // speed factor while a drink works
    float mudSpeedRatio = 0.5f; // speed factor in mud

    float changeDirectionInterval = 2.0f;
    // Per level (Easy, Normal, Hard): the chance a change of direction heads for the
    // bot's goal (the crown, the wearer, or away from the rival) instead of at random.
    std::array<float, 3> botAim{0.15f, 0.5f, 0.85f};

    glm::vec2 crownAt{0.0f, 0.0f};
    int drinkCount = 2;
    std::vector<glm::vec2> drinkSpawns;
    std::vector<glm::vec2> mudPatches;
    float mudRadius = 1.0f;

    glm::vec2 mowerTopLeft{-3.2f, 5.0f};
    glm::vec2 mowerBottomRight{3.2f, -5.0f};
    float mowerSpeed = 1.6f;
    glm::vec2 mowerSize{1.1f, 0.9f};

    glm::vec4 backgroundColour{0.10f, 0.22f, 0.10f, 1.0f};
    glm::vec4 grassColour{0.36f, 0.66f, 0.28f, 1.0f};
    glm::vec4 stripeColour{0.32f, 0.60f, 0.25f, 1.0f};
    glm::vec4 fenceColour{0.93f, 0.90f, 0.82f, 1.0f};
    glm::vec4 mudColour{0.42f, 0.29f, 0.16f, 1.0f};
    glm::vec4 crownColour{1.0f, 0.80f, 0.15f, 1.0f};
    glm::vec4 drinkColour{0.20f, 0.85f, 0.95f, 1.0f};
    glm::vec4 mowerColour{0.85f, 0.20f, 0.15f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::string runClip = "tap";

    // Empty when the record can be played; else why not.
    std::string refusal;

    KingYardConfig();
    static KingYardConfig Load();
    static KingYardConfig FromRecord(const engine::RecordReader& record);
};
