#pragma once
// The authored numbers of the ship battle field: view, ships, boards, walls, the
// ball spawner, the bot's strip and level, colours and the clips behind the three
// sounds. Read from the "ShipBattle" record; every missing or unusable value keeps
// its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class RecordReader;
}

struct ShipBattleConfig {
    float cameraSize = 9.6f; // half the view height
    float shipY = 6.2f;      // red's ship at -shipY, blue's at +shipY
    glm::vec2 shipSize{2.6f, 0.7f};
    float boardY = 8.7f; // red's board at -boardY, blue's at +boardY
    float boardDepth = 1.2f;
    float ballRadius = 0.38f;
    float spawnTime = 1.8f; // seconds between balls
    float posYSpawn = 2.0f; // balls start here and fly down at twice this a second
    float gunX = 2.4f;      // the two launch points, either side of the centre line
    bool ballStartsRed = false;
    float velocityImpact = 14.0f;
    float slideTime = 0.06f; // smoothing time of a ship's slide
    int botStage = 1;        // the level a bot gets when the match names none
    float rayCastX = -5.0f;  // the bot's rays cover 10 units to the right of this

    glm::vec4 seaColour{0.10f, 0.36f, 0.55f, 1.0f};
    glm::vec4 wallColour{0.85f, 0.78f, 0.60f, 1.0f};
    glm::vec4 ballColour{0.15f, 0.15f, 0.18f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::string shotClip = "pop";
    std::string shipClip = "bounce";
    std::string boardClip = "hit_hard";

    // The "ShipBattle" record; defaults (logged) when it is missing or malformed.
    static ShipBattleConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped.
    static ShipBattleConfig FromRecord(const engine::RecordReader& record);
};
