#pragma once
// The authored numbers of dots and boxes: the grid (boxes across and up, the
// spacing of the dots), the colours of both sides, the look of dots, lines and
// fills, the turn panel's first delay and the clips behind the sounds. Read from
// the "DotsAndBoxes" record; a missing or unusable value keeps its default, with
// a log line.
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct DotsAndBoxesConfig {
    float cameraSize = 9.6f;
    int columns = 4; // boxes across
    int rows = 5;    // boxes up
    float spacing = 1.7f;
    float boardY = -0.2f; // the grid's centre

    // [0] red (player 1), [1] blue (player 2).
    glm::vec4 lineColors[2] = {{0.973f, 0.306f, 0.361f, 1.0f}, {0.298f, 0.620f, 1.0f, 1.0f}};
    glm::vec4 boxColors[2] = {{0.937f, 0.263f, 0.322f, 0.85f}, {0.231f, 0.541f, 0.965f, 0.85f}};
    glm::vec4 backgroundColors[2] = {{0.184f, 0.071f, 0.114f, 1.0f},
                                     {0.055f, 0.098f, 0.231f, 1.0f}};
    glm::vec4 unselectedLineColor{0.86f, 0.87f, 0.93f, 1.0f};
    glm::vec4 guideColor{1.0f, 1.0f, 1.0f, 0.1f};
    glm::vec4 dotColor{0.96f, 0.96f, 1.0f, 1.0f};
    glm::vec4 panelColor{0.0f, 0.0f, 0.0f, 0.55f};

    float dotDiameter = 0.34f;
    float lineThickness = 0.17f;
    // The first turn panel waits this long; later ones show at once.
    float changeTurnDelay = 2.5f;

    std::string fillLineClip = "click";
    std::string fillBoxRedClip = "coin";
    std::string fillBoxBlueClip = "pop";

    // The "DotsAndBoxes" record; defaults (logged) when it is missing or malformed.
    static DotsAndBoxesConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped.
    static DotsAndBoxesConfig FromRecord(const engine::RecordReader& record);
};
