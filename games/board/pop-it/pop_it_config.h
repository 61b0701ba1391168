#pragma once
// The authored numbers of pop-it: the board's lines, sizes and colours, the pass
// buttons, the turn colours, the bot's timing and its sounds. Read from the
// "PopIt" record; a missing or unusable value keeps its default with a log line.
#include "games/common/sound_table.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct PopItConfig {
    float cameraSize = 9.6f;
    // Bubbles per line, from the bottom line up.
    std::vector<int> lines{6, 6, 6, 6, 6, 6};
    float bubbleSize = 1.3f;
    glm::vec2 spacing{1.55f, 1.55f}; // between bubble centres
    glm::vec2 boardCenter{0.0f, 0.0f};
    // One colour per line (repeated when there are more lines).
    std::vector<glm::vec4> lineColours{{0.95f, 0.35f, 0.40f, 1.0f}, {0.98f, 0.62f, 0.28f, 1.0f},
                                       {0.98f, 0.86f, 0.33f, 1.0f}, {0.45f, 0.82f, 0.45f, 1.0f},
                                       {0.33f, 0.66f, 0.96f, 1.0f}, {0.66f, 0.46f, 0.90f, 1.0f}};
    glm::vec4 trayColour{1.0f, 1.0f, 1.0f, 0.16f};
    glm::vec4 frameColour{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 barrierColour{0.0f, 0.0f, 0.05f, 0.45f};
    float pressedShade = 0.55f; // a pressed bubble's colour, times its line's

    // The pass buttons: size, distance of their centres from the board's middle.
    glm::vec2 passSize{4.6f, 1.6f};
    float passOffset = 6.9f;
    glm::vec4 passRed{0.90f, 0.27f, 0.32f, 1.0f};
    glm::vec4 passBlue{0.22f, 0.50f, 0.92f, 1.0f};
    std::string passText = "PASS";
    float passFade = 0.5f;

    // The background for the player to move, and its change.
    glm::vec4 turnRed{195 / 255.0f, 125 / 255.0f, 94 / 255.0f, 1.0f};
    glm::vec4 turnBlue{64 / 255.0f, 121 / 255.0f, 174 / 255.0f, 1.0f};
    float colourSwap = 0.5f;

    // The bot: its first bubble lights this long after its turn begins, the next
    // ones this far apart, the run pops this long after the last, and the turn
    // lasts at least `botTurn`; the run grows while a draw is at most `botGrow`.
    float botFirst = 1.0f;
    float botStep = 0.3f;
    float botPopWait = 0.3f;
    float botTurn = 3.0f;
    float botGrow = 0.7f;

    std::vector<games::SoundRow> sounds{{"Select", "pop", 0.9f, 1.15f},
                                        {"UnSelect", "pop", 0.8f, 0.8f},
                                        {"Shake", "buzzer", 0.5f, 1.0f}};

    static PopItConfig Load();
    static PopItConfig FromRecord(const engine::RecordReader& record);
};
