#pragma once
// The authored numbers of carrom: the board (size, frame, pockets), the pucks and
// strikers (sizes, bodies), the baselines and sliders, how a pull becomes a
// flick, the bot's strength, the colours and the clips. Read from the "Carrom"
// record; an unusable value keeps its default with a log line. The revive switch
// may not be authored on: the game has no revive handler, so such a table is a
// refusal.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct CarromConfig {
    float cameraSize = 24.0f;
    glm::vec4 background{0.08f, 0.06f, 0.10f, 1.0f};
    glm::vec4 turnRed{0.34f, 0.10f, 0.13f, 1.0f};
    glm::vec4 turnBlue{0.08f, 0.13f, 0.36f, 1.0f};

    // Half the playing surface's side, and the frame around it.
    float boardHalf = 8.4f;
    float frame = 1.0f;
    float pocketRadius = 1.12f;
    // The pocket's catching area: a piece drops once its edge reaches it.
    float pocketCatch = 0.9f;
    float puckRadius = 0.52f;
    float strikerRadius = 0.75f;
    float puckMass = 1.0f;
    float strikerMass = 3.0f;
    float puckDrag = 0.6f;
    float strikerDrag = 4.0f;
    float bounciness = 0.7f;

    // Strikers stand +-baselineY from the middle, the sliders +-sliderY; a slider
    // places its striker within +-range.
    float baselineY = 6.1f;
    float sliderY = 13.2f;
    float range = 5.8f;

    // A flick's impulse is its force times speed; a finger this near the striker
    // takes hold; a pull without an aim hit goes straight this far.
    float speed = 5.0f;
    float touchRadius = 4.0f;
    float straightReach = 12.0f;
    // The bot's largest force on each axis.
    float botForce = 27.0f;

    bool useRevivalBotMode = false;

    glm::vec4 red{0.90f, 0.24f, 0.27f, 1.0f};
    glm::vec4 blue{0.20f, 0.45f, 0.93f, 1.0f};
    glm::vec4 queen{0.98f, 0.82f, 0.30f, 1.0f};
    glm::vec4 surface{0.90f, 0.76f, 0.54f, 1.0f};
    glm::vec4 frameColour{0.36f, 0.20f, 0.11f, 1.0f};
    glm::vec4 lines{0.45f, 0.25f, 0.14f, 1.0f};

    std::string clipCollision = "hit_soft";
    std::string clipInHole = "pop";

    std::string refusal;

    static CarromConfig Load();
    static CarromConfig FromRecord(const engine::RecordReader& record);
};
