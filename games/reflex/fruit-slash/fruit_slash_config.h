#pragma once
// The authored numbers of fruit slash: the items on the table, the slash's
// timeline, colours and sounds. Read from the "FruitDuelSlash" record; a missing
// or unusable value keeps its default, with a log line. An item list of fewer
// than two items, or without a fruit, is refused as a whole.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct FruitSlashItem {
    bool bomb = false;
    glm::vec4 colour{1.0f};
};

struct FruitSlashConfig {
    float cameraSize = 8.0f;
    float delayTime = 2.0f;       // seconds between items
    float reachAt = 0.1f;         // the blade reaches the item this long into a slash
    float leaveAt = 0.2f;         // and leaves it
    float successSeconds = 0.35f; // the slash motion
    float failSeconds = 0.9f;     // the failure animation after a bomb
    std::vector<FruitSlashItem> items{
        {false, {0.86f, 0.16f, 0.18f, 1.0f}}, {false, {1.0f, 0.6f, 0.1f, 1.0f}},
        {false, {0.45f, 0.78f, 0.2f, 1.0f}},  {false, {0.55f, 0.25f, 0.7f, 1.0f}},
        {true, {0.12f, 0.12f, 0.14f, 1.0f}},  {true, {0.12f, 0.12f, 0.14f, 1.0f}}};
    glm::vec4 table{0.55f, 0.38f, 0.24f, 1.0f};
    glm::vec4 background{0.2f, 0.16f, 0.14f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 flash{1.0f, 1.0f, 0.6f, 1.0f};
    std::string slashClip = "swoosh";
    std::string successClip = "pop";
    std::string failClip = "explosion";

    static FruitSlashConfig Load();
    static FruitSlashConfig FromRecord(const engine::RecordReader& record);
};
