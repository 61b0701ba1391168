#pragma once
// The authored numbers of the sliding puzzle: the grid side per level, the board's
// place and look, the pictures it is cut from (each a four-corner blend), the
// scramble's timing, the counter, the preview, the completed panel and the sounds.
// Read from the "SlidingPuzzle" record; an unusable value keeps its default.
#include "games/common/sound_table.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct SlidingPuzzleConfig {
    struct Picture {
        glm::vec4 bottomLeft, bottomRight, topLeft, topRight;
        glm::vec4 At(glm::vec2 uv) const; // uv in 0..1 from the bottom left
    };

    float cameraSize = 9.6f;
    // Tiles a side at Easy, Normal, Hard.
    std::vector<int> sizes{3, 4, 5};
    float boardSide = 8.4f;
    glm::vec2 boardCenter{0.0f, -0.6f};
    float tileGap = 0.1f;     // world units between tiles
    float tileCorner = 0.12f; // of a tile's side
    glm::vec4 background{0.09f, 0.11f, 0.20f, 1.0f};
    glm::vec4 frameColour{1.0f, 1.0f, 1.0f, 0.10f};
    glm::vec4 numberColour{1.0f, 1.0f, 1.0f, 0.92f};
    float numberScale = 0.45f; // of a tile's side
    std::vector<Picture> pictures{
        {{0.93f, 0.33f, 0.38f, 1},
         {0.98f, 0.70f, 0.28f, 1},
         {0.42f, 0.25f, 0.70f, 1},
         {0.24f, 0.62f, 0.92f, 1}},
        {{0.15f, 0.55f, 0.45f, 1},
         {0.75f, 0.88f, 0.35f, 1},
         {0.10f, 0.30f, 0.55f, 1},
         {0.45f, 0.80f, 0.90f, 1}},
        {{0.98f, 0.55f, 0.60f, 1},
         {0.60f, 0.35f, 0.85f, 1},
         {1.00f, 0.85f, 0.45f, 1},
         {0.95f, 0.45f, 0.30f, 1}},
    };

    // The scramble: passes over every row, spread over the time less 0.15 s,
    // after the wait before the gap is taken out.
    int scramblePasses = 20;
    float scrambleTime = 3.0f;
    float startWait = 0.1f;
    float slideRate = 10.0f; // a sliding tile covers this fraction of the way a second
    float shakeTime = 0.35f;
    float shakeStrength = 0.09f; // world units

    glm::vec2 previewCenter{0.0f, 6.7f};
    float previewSide = 2.8f;
    glm::vec2 counterAt{0.0f, 4.4f};
    std::string counterLabel = "MOVES";

    // The completed panel, shown this long after the solve.
    float panelDelay = 1.0f;
    glm::vec2 panelSize{8.4f, 5.2f};
    glm::vec4 panelColour{0.12f, 0.14f, 0.26f, 0.96f};
    glm::vec4 buttonColour{0.24f, 0.47f, 0.85f, 1.0f};
    glm::vec2 buttonSize{2.4f, 1.2f};
    std::string solvedText = "SOLVED!";
    std::vector<std::string> buttonTexts{"REPLAY", "NEXT", "EXIT"};

    std::vector<games::SoundRow> sounds{
        {"Move", "swoosh", 0.8f, 1.0f}, {"None", "buzzer", 0.5f, 1.0f}, {"Win", "win", 1.0f, 1.0f}};

    // The grid side for a level; a level outside 0..2 plays the first.
    int SizeFor(int level) const;

    static SlidingPuzzleConfig Load();
    static SlidingPuzzleConfig FromRecord(const engine::RecordReader& record);
};
