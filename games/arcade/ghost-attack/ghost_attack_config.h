#pragma once
// The authored numbers of ghost attack: the view, the arena, the characters (who
// starts where and which start as ghosts), the ghosts' speed per bot level, the
// sticks, the colours and the clip behind "Ghostattack". Read from the
// "GhostAttack" record; missing or unusable values keep their default.
#include "games/arcade/shared/stage_view.h"
#include <glm/vec2.hpp>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct GhostAttackConfig {
    struct Start {
        glm::vec2 at{0.0f}; // x, z on the floor
        bool ghost = false;
    };

    arcade::StageView view{{0.0f, 9.4f, -4.6f}, 64.0f, 46.0f};

    glm::vec2 arenaHalf{2.2f, 3.3f}; // inner half extents on x and z
    float wallHeight = 0.5f;
    float characterRadius = 0.24f;

    Start red{{0.0f, -2.6f}, false};
    Start blue{{0.0f, 2.6f}, false};
    // The computer-driven characters; the decision counts however many there are.
    std::vector<Start> bots{{{-1.4f, 0.0f}, false}, {{0.0f, 0.0f}, true}, {{1.4f, 0.0f}, false}};

    std::array<float, 3> levelSpeeds{0.8f, 1.0f, 1.3f}; // ghosts' speed factor per level

    float stickDiameter = 300.0f;
    float stickInset = 230.0f;

    glm::vec4 background{0.07f, 0.08f, 0.14f, 1.0f};
    glm::vec4 floor{0.20f, 0.24f, 0.30f, 1.0f};
    glm::vec4 floorTile{0.24f, 0.28f, 0.35f, 1.0f};
    glm::vec4 wall{0.36f, 0.30f, 0.46f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};
    glm::vec4 botColour{0.92f, 0.74f, 0.22f, 1.0f};
    glm::vec4 ghost{0.86f, 0.90f, 0.98f, 1.0f};

    std::string attackClip = "whoosh";

    std::string refusal; // not empty: the template does not start

    static GhostAttackConfig Load();
    static GhostAttackConfig FromRecord(const engine::RecordReader& record);
};
