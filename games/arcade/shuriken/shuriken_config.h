#pragma once
// The authored numbers of the shuriken field: view and opening zoom, the canes of
// each player, walls, side barriers, the star's resting points and throw, the bot's
// pauses, colours and the clips behind the sounds. Read from the "Shuriken"
// record; every missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct ShurikenConfig {
    float cameraSize = 10.0f; // half the view height once the opening zoom is over
    float zoomStart = 12.0f;
    float caneY = 7.4f; // red's canes at -caneY, blue's at +caneY
    std::vector<float> caneXs{-4.2f, -2.8f, -1.4f, 0.0f, 1.4f, 2.8f, 4.2f};
    glm::vec2 caneSize{0.5f, 1.7f};
    float wallY = 9.6f; // the wall behind each row of canes
    // Where the star waits for a player, and the bot aims from; a resting star (radius
    // 2.8) must not reach the canes.
    float restY = 3.0f;
    float starSize = 1.8f;     // drawn
    float throwDivisor = 5.0f; // the swipe over a 1/60 s step, divided by this
    float maxThrow = 60.0f;    // the largest throw speed along either axis
    std::array<float, 3> botPauses{1.7f, 1.2f, 0.8f};

    glm::vec4 floorColour{0.93f, 0.88f, 0.74f, 1.0f};
    glm::vec4 caneColour{0.45f, 0.70f, 0.28f, 1.0f};
    glm::vec4 starColour{0.78f, 0.80f, 0.86f, 1.0f};
    glm::vec4 wallColour{0.42f, 0.30f, 0.22f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::string cutClip = "swoosh";
    std::string barrierClip = "hit_soft";

    // The "Shuriken" record; defaults (logged) when it is missing or malformed.
    static ShurikenConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped.
    static ShurikenConfig FromRecord(const engine::RecordReader& record);
};
