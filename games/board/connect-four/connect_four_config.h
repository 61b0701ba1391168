#pragma once
// The authored numbers of connect four: the view, the colours of the board, the
// pieces, the lane highlight and the win line, the piece and landing-burst sizes
// and the clips behind the sounds. Read from the "ConnectFour" record; a missing
// or unusable value keeps its default, with a log line.
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct ConnectFourConfig {
    // Half the view height in world units (the board spans about 9.4 of them).
    float cameraSize = 9.0f;

    // Background before the first turn, and the turn camera's red and blue ends.
    glm::vec4 background{0.063f, 0.055f, 0.161f, 1.0f};
    glm::vec4 turnRed{0.196f, 0.067f, 0.153f, 1.0f};
    glm::vec4 turnBlue{0.051f, 0.102f, 0.271f, 1.0f};
    glm::vec4 boardColor{0.224f, 0.271f, 0.588f, 1.0f};
    glm::vec4 holeColor{0.039f, 0.047f, 0.145f, 1.0f};
    glm::vec4 laneHighlight{1.0f, 1.0f, 1.0f, 0.16f};
    glm::vec4 redPiece{0.937f, 0.243f, 0.302f, 1.0f};
    glm::vec4 bluePiece{0.247f, 0.616f, 1.0f, 1.0f};
    glm::vec4 winLineColor{1.0f, 0.851f, 0.290f, 1.0f};

    // Diameters in world units; the slots are 1.3 apart.
    float pieceDiameter = 1.1f;
    float holeDiameter = 1.16f;
    // The win line's x scale before it grows towards 5.5.
    float winLineStartScale = 0.0f;
    // Particles thrown out when a piece lands.
    int landingBurst = 10;

    std::string touchClip = "tap";
    std::string puckClips[3] = {"hit_soft", "hit", "bounce"};

    // The "ConnectFour" record; defaults (logged) when it is missing or malformed.
    static ConnectFourConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped.
    static ConnectFourConfig FromRecord(const engine::RecordReader& record);
};
