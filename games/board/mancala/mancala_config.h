#pragma once
// The authored numbers of mancala: the board's layout (pits, stores, their ball
// clusters, the pits' facing numbers), the balls, the pull that holds them, the
// level table (balls per pit), the colours and the clips behind the sound names.
// Read from the "Mancala" record; an unusable value keeps its default with a log
// line, and a table the game cannot play (a store without clusters, fewer than
// 48 balls, a facing number out of range, a missing level) is a refusal.
#include "games/board/mancala/mancala_pits.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct MancalaConfig {
    static constexpr int kPitsPerSide = 6;
    static constexpr int kLeastBalls = 48;

    float cameraSize = 9.6f;
    glm::vec4 background{0.10f, 0.07f, 0.12f, 1.0f};
    // The camera background on red's and on blue's turn.
    glm::vec4 turnRed{0.30f, 0.09f, 0.12f, 1.0f};
    glm::vec4 turnBlue{0.07f, 0.12f, 0.32f, 1.0f};

    // Pits sit on two rows, rowY above and below the middle, pitSpacing apart;
    // the stores stand at +-storeX.
    float pitSpacing = 1.38f;
    float pitRadius = 0.6f;
    float rowY = 0.9f;
    float storeX = 4.5f;
    glm::vec2 storeSize{1.15f, 3.3f};
    // Where each store's clusters sit, from its centre.
    std::vector<glm::vec2> clusterOffsets{{0.0f, -1.05f}, {0.0f, 0.0f}, {0.0f, 1.05f}};
    // Facing numbers of red's and of blue's pits, in sowing order.
    std::vector<int> redIndices{0, 1, 2, 3, 4, 5};
    std::vector<int> blueIndices{5, 4, 3, 2, 1, 0};

    // Balls placed on each pit; a level shows this many or fewer.
    int ballsPerPit = 4;
    float ballRadius = 0.19f;
    float ballDrag = 2.0f;
    std::vector<glm::vec4> ballColours{{0.96f, 0.80f, 0.30f, 1.0f},
                                       {0.55f, 0.85f, 0.55f, 1.0f},
                                       {0.95f, 0.55f, 0.62f, 1.0f},
                                       {0.60f, 0.75f, 0.98f, 1.0f}};
    // The pull of each side's pits on their resting balls.
    float force = 6.0f;
    float damping = 4.0f;

    Games::_82_MANCALA::Script::DataConfig::MancalaDataConfig levels{
        {{Games::_82_MANCALA::Script::DataConfig::LevelEnum::Easy, 3},
         {Games::_82_MANCALA::Script::DataConfig::LevelEnum::Normal, 4},
         {Games::_82_MANCALA::Script::DataConfig::LevelEnum::Hard, 4}}};

    glm::vec4 board{0.45f, 0.28f, 0.16f, 1.0f};
    glm::vec4 pit{0.25f, 0.15f, 0.09f, 1.0f};
    glm::vec4 rim{0.62f, 0.42f, 0.25f, 1.0f};
    glm::vec4 red{0.90f, 0.25f, 0.28f, 1.0f};
    glm::vec4 blue{0.22f, 0.46f, 0.92f, 1.0f};
    glm::vec4 holeChangeColor{1.0f, 0.93f, 0.55f, 1.0f};
    glm::vec4 bigHoleChangeColorRed{1.0f, 0.55f, 0.55f, 1.0f};
    glm::vec4 bigHoleChangeColorBlue{0.55f, 0.70f, 1.0f, 1.0f};

    std::string clipChooseHole = "tap";
    std::string clipBallCameHole = "click";
    std::string clipBallCameBigHole = "coin";
    std::string clipFreeMove = "bell";
    std::string clipCaptureBall = "swoosh";

    // Why the table cannot be played; empty when it can.
    std::string refusal;

    static MancalaConfig Load();
    static MancalaConfig FromRecord(const engine::RecordReader& record);
};
