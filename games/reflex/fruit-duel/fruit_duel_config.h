#pragma once
// The authored numbers and look of the sabre fruit duel: the item cycle, the
// sabre's sweep and stun, the cut fruit's flight, the bot's reaction at each
// level and the items of the table. Read from the "FruitDuelSabre" record; a
// missing or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct FruitItemLook {
    bool fruit = true;
    glm::vec4 colour{1.0f};
};

struct FruitDuelConfig {
    float itemSeconds = 2.0f;   // a new item this often
    float buttonLock = 1.5f;    // a cut button rests this long after a cut
    float sweepSeconds = 0.15f; // from the press to the blade over the item
    float swingSeconds = 0.35f; // the whole swing, there and back
    float stunSeconds = 1.0f;   // a bomb's hold on its side
    float flySeconds = 0.3f;    // a cut fruit flies off to the cutter's rival
    float leaveWait = 0.5f;     // and leaves the table this long after landing
    float flyTo = 3.0f;         // world height of the flight's end (red cut: +, blue: -)
    // The bot's wait before its cut at Easy, Normal, Hard, and its rest after.
    std::array<float, 3> botReaction{1.0f, 0.5f, 0.0f};
    float botRest = 1.5f;
    std::vector<FruitItemLook> items{{true, {0.95f, 0.25f, 0.2f, 1.0f}},
                                     {true, {1.0f, 0.8f, 0.15f, 1.0f}},
                                     {true, {0.45f, 0.8f, 0.25f, 1.0f}},
                                     {false, {0.15f, 0.15f, 0.18f, 1.0f}}};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 background{0.16f, 0.12f, 0.1f, 1.0f};
    std::string cutClip = "swoosh";
    std::string failClip = "explosion";

    static FruitDuelConfig Load();
    static FruitDuelConfig FromRecord(const engine::RecordReader& record);
};
