#pragma once
// The authored numbers of the sumo ring: view, ring, wrestlers (size, mass,
// drag), hand poses, colours and the clips behind the two tap sounds. Read from
// the "Sumo" record; every missing or unusable value keeps its default, with a
// log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct SumoConfig {
    // Half the view height in world units.
    float cameraSize = 8.0f;

    // The clay ring and its straw edge, centred on the origin.
    float ringRadius = 4.1f;
    float strawWidth = 0.34f;

    // Wrestlers: red starts at (0, -startY), blue at (0, startY).
    float startY = 1.25f;
    float wrestlerRadius = 0.8f;
    float wrestlerMass = 60.0f;
    float wrestlerDrag = 4.0f;
    // World units kept clear at each player's left end of his band: the in-game
    // bar's score (red) and its pause and exit (blue, turned) sit there.
    float barClearance = 2.4f;

    // Hands, in the red wrestler's own frame (facing +y); the left hand mirrors
    // x and the blue wrestler mirrors y.
    float handRadius = 0.3f;
    glm::vec2 handForward{0.5f, 0.9f};
    glm::vec2 handBack{0.72f, 0.42f};

    // Colours (0..1, rgba).
    glm::vec4 backgroundColour{0.16f, 0.11f, 0.09f, 1.0f};
    glm::vec4 clayColour{0.80f, 0.64f, 0.45f, 1.0f};
    glm::vec4 clayEdgeColour{0.70f, 0.53f, 0.36f, 1.0f};
    glm::vec4 strawColour{0.86f, 0.74f, 0.42f, 1.0f};
    glm::vec4 lineColour{1.0f, 1.0f, 1.0f, 0.85f};
    glm::vec4 skinColour{0.98f, 0.80f, 0.66f, 1.0f};
    glm::vec4 hairColour{0.12f, 0.10f, 0.10f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    // Library clips played as the sounds "Sumo1" (red) and "Sumo2" (blue).
    std::string redTapClip = "punch";
    std::string blueTapClip = "hit";

    // The "Sumo" record; defaults (logged) when it is missing or malformed.
    static SumoConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static SumoConfig FromRecord(const engine::RecordReader& record);
};
