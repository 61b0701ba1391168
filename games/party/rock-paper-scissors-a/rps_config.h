#pragma once
// The authored numbers of the simultaneous rock-paper-scissors duel: the view, the
// hands and button rows, the count, the bot's odds and the sounds' clips. Read from
// the "RockPaperScissors" record; a missing or unusable value keeps its default,
// with a log line.
#include "games/common/sign_parts.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct RockPaperScissorsConfig {
    float cameraSize = 9.6f;
    glm::vec4 background{0.10f, 0.08f, 0.16f, 1.0f};
    glm::vec4 redHalf{0.36f, 0.10f, 0.16f, 1.0f};
    glm::vec4 blueHalf{0.09f, 0.16f, 0.38f, 1.0f};
    glm::vec4 red{0.93f, 0.25f, 0.30f, 1.0f};
    glm::vec4 blue{0.22f, 0.52f, 0.96f, 1.0f};
    glm::vec4 countColour{1.0f, 1.0f, 1.0f, 1.0f};

    // The hands and the rows of buttons.
    games::SignLayout layout;

    // The match: points to win (the shorter match keeps it), one count step in
    // sixtieths of a second, the reveal before the turn is judged.
    int winScore = 3;
    float timePerTurn = 40.0f;
    float revealSeconds = 0.5f;
    // The bot's chance to beat red's pick, Easy, Normal, Hard.
    std::array<float, 3> winRates{0.2f, 0.4f, 0.8f};

    // The clips behind the game's named sounds.
    std::string countClip = "swoosh";
    std::string pickClip = "pop";
    std::string scissorsClip = "hit";
    std::string rockClip = "hit_hard";
    std::string paperClip = "whoosh";

    static RockPaperScissorsConfig Load();
    static RockPaperScissorsConfig FromRecord(const engine::RecordReader& record);
};
