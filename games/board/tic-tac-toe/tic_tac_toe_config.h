#pragma once
// The authored numbers of the tic-tac-toe board: view, layout, colours, the piece
// pop-in, the win line and the sounds. Read from the "TicTacToe" record; every
// missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct TicTacToeConfig {
    struct SoundRow {
        std::string name;
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
    };

    // Half the view height in world units.
    float cameraSize = 9.6f;
    // World units between neighbouring cells (the board object's scale).
    float cellSize = 2.8f;
    // World point of the centre cell.
    glm::vec2 boardCenter{0.0f, 0.0f};

    // Background before the first turn, and the turn camera's red and blue ends.
    glm::vec4 background{0.055f, 0.086f, 0.196f, 1.0f};
    glm::vec4 turnRed{0.180f, 0.075f, 0.200f, 1.0f};
    glm::vec4 turnBlue{0.039f, 0.098f, 0.282f, 1.0f};
    glm::vec4 panelColor{1.0f, 1.0f, 1.0f, 0.05f};
    glm::vec4 gridColor{0.96f, 0.97f, 1.0f, 1.0f};
    glm::vec4 xColor{0.937f, 0.231f, 0.294f, 1.0f};
    glm::vec4 oColor{0.200f, 0.557f, 0.988f, 1.0f};
    glm::vec4 winLineColor{1.0f, 0.839f, 0.275f, 1.0f};

    // Sizes in cells.
    float gridThickness = 0.09f;
    float gridLength = 2.92f;
    glm::vec2 xStroke{0.84f, 0.2f}; // length, thickness of each bar of the X
    float oDiameter = 0.72f;
    float oThickness = 0.19f;
    // The win line's length per unit of its x scale, and its thickness.
    float winLineUnit = 0.19f;
    float winLineThickness = 0.14f;
    // Its x scale before it grows: a multiple of 0.5 below the grown 18.
    float winLineStartScale = 0.0f;

    // The piece pop-in: from nothing past full size and back, in seconds.
    float zoomOutTime = 0.3f;
    float zoomOutOvershoot = 1.18f;

    std::vector<SoundRow> sounds{{"Bolla1", "pop", 1.0f, 1.0f}, {"Bolla2", "pop", 1.0f, 1.3f}};

    // The "TicTacToe" record; defaults (logged) when it is missing or malformed.
    static TicTacToeConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static TicTacToeConfig FromRecord(const engine::RecordReader& record);
};
