#pragma once
// The authored look of the sashimi duel: the table, where the sushi lie on it and
// how many, the kinds of sushi, where each pair of chopsticks strikes, the bot's
// ray, the colours and the clips of the sounds. Read from the "Sashimi" record; a
// missing or unusable value keeps its default with a log line, and a record
// without usable kinds of sushi refuses to start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct SashimiConfig {
    float cameraSize = 8.0f;
    float tableRadius = 3.3f;
    float ringRadius = 2.8f; // where the sushi lie, from the table's centre
    int sushiCount = 6;
    float sushiSize = 0.75f;
    float tipsRadius = 0.15f;        // the closing tips' reach
    float strikeY = 2.8f;            // each pair's strike point, from the centre line
    glm::vec2 rayOrigin{0.0f, 4.3f}; // the bot's ray origin, in world space
    // The kinds a lay-out draws from; "Sushi_Sashimi" is worth 1, any other 2.
    std::vector<std::string> sushi{"Sushi_Sashimi", "Sushi_Maki", "Sushi_Nigiri"};
    glm::vec4 background{0.13f, 0.11f, 0.12f, 1.0f};
    glm::vec4 table{0.23f, 0.16f, 0.14f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 wood{0.86f, 0.69f, 0.45f, 1.0f};
    std::string sushiClip = "pop";
    std::string tableClip = "hit_hard";
    std::string scoreClip = "coin";
    std::string refusal; // why the record cannot be played; empty when it can

    static SashimiConfig Load();
    static SashimiConfig FromRecord(const engine::RecordReader& record);
};
