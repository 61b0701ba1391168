#pragma once
// The authored numbers of the thief and guard match: the yard, the start poses,
// the spawn points, the bot's waypoints and the light zones. Read from the
// "ThiefAndGuard" record; a missing or unusable value keeps its default with a log
// line, so the lists the game draws from are never empty.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class RecordReader;
}

struct ThiefGuardConfig {
    float cameraSize = 9.6f;
    glm::vec2 redStart{0.0f, -7.0f};
    glm::vec2 blueStart{0.0f, 7.0f};
    bool redStartsThief = true;
    float playerRadius = 0.6f;
    float itemRadius = 0.45f;
    float spawnDelay = 3.5f;
    std::vector<glm::vec2> spawns;
    std::vector<glm::vec2> waypoints;
    std::vector<glm::vec2> lights;
    float lightRadius = 1.6f;

    glm::vec4 floorColour{0.22f, 0.24f, 0.3f, 1.0f};
    glm::vec4 lightColour{1.0f, 0.93f, 0.55f, 0.35f};
    glm::vec4 thiefColour{0.15f, 0.15f, 0.18f, 1.0f};
    glm::vec4 guardColour{0.25f, 0.45f, 0.85f, 1.0f};
    glm::vec4 coinColour{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 dollarColour{0.3f, 0.8f, 0.35f, 1.0f};

    ThiefGuardConfig();
    static ThiefGuardConfig Load();
    static ThiefGuardConfig FromRecord(const engine::RecordReader& record);
};
