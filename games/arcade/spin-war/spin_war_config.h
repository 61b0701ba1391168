#pragma once
// The authored numbers of spin war: the view, the stage, the two tops (size,
// body, spin), the sticks, the clash burst, the colours and the clips behind the
// three clang sounds. Read from the "SpinWar" record; missing or unusable values
// keep their default.
#include "games/arcade/shared/stage_view.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct SpinWarConfig {
    arcade::StageView view{{0.0f, 12.6f, -7.3f}, 60.0f, 46.0f};

    float stageRadius = 2.6f; // the floor and the "Stage" volume over it
    float stageDepth = 0.5f;  // the floor's thickness below y = 0
    float spawnZ = 1.5f;      // red spawns at -spawnZ, blue at +spawnZ

    float topRadius = 0.34f;
    float topHeight = 0.36f;
    float topMass = 1.0f;
    float topDrag = 1.2f;
    float spinPerFrame = 23.0f; // degrees a frame about the top's own axis

    float stickDiameter = 300.0f;
    float stickInset = 230.0f;

    glm::vec4 background{0.09f, 0.10f, 0.18f, 1.0f};
    glm::vec4 stage{0.30f, 0.33f, 0.42f, 1.0f};
    glm::vec4 ring{0.82f, 0.72f, 0.28f, 1.0f};
    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.13f, 0.46f, 0.91f, 1.0f};
    glm::vec4 spark{1.0f, 0.86f, 0.40f, 1.0f};

    // The clips behind "Clang_1", "Clang_2" and "Clang_3", in that order.
    std::vector<std::string> clangClips{"hit_hard", "punch", "hit"};

    std::string refusal; // not empty: the template does not start

    static SpinWarConfig Load();
    static SpinWarConfig FromRecord(const engine::RecordReader& record);
};
