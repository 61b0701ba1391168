#pragma once
// The authored numbers of the quick rock-paper-scissors duel: the view, the hands
// and rows, the turn count's timing, the bot's odds and the shake's clip. Read from
// the "RockPaperScissorsDuel" record; a missing or unusable value keeps its
// default, with a log line.
#include "games/common/sign_parts.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct RockPaperScissorsDuelConfig {
    float cameraSize = 9.6f;
    glm::vec4 background{0.07f, 0.10f, 0.14f, 1.0f};
    glm::vec4 redHalf{0.40f, 0.16f, 0.10f, 1.0f};
    glm::vec4 blueHalf{0.08f, 0.22f, 0.36f, 1.0f};
    glm::vec4 red{0.93f, 0.30f, 0.24f, 1.0f};
    glm::vec4 blue{0.20f, 0.60f, 0.90f, 1.0f};
    glm::vec4 countColour{1.0f, 0.95f, 0.80f, 1.0f};
    games::SignLayout layout;

    // The turn: the wait before the first count, one count step, the pause after
    // the reveal before the next turn, and the point's delay after the reveal.
    float firstDelay = 2.0f;
    float countStep = 0.8f;
    float resetDelay = 1.0f;
    float scoreDelay = 0.5f;
    // The bot's chance to play the reply that beats red, Easy, Normal, Hard.
    std::array<float, 3> difficulty{0.01f, 0.04f, 0.06f};
    std::string rotationClip = "swoosh";

    static RockPaperScissorsDuelConfig Load();
    static RockPaperScissorsDuelConfig FromRecord(const engine::RecordReader& record);
};
