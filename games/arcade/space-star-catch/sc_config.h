#pragma once
// The space star catch game's authored values: the field and its edge zones, the
// ships, the star, rocks and black holes, the sticks, the camera, the colours and
// the sound clips. Read from the record "SpaceStarCatch"; a missing or bad value
// keeps its default with a log line; an empty rock sound list refuses to start.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct SCPieceLook {
    float radius = 0.6f;
    float speed = 1.0f;
    float force = 0.0f;
    float timeToDestroy = 10.0f;
    bool dontDestroy = false;
    float rotateForce = 0.0f;
};

struct SCConfig {
    glm::vec2 zoneInner{10.6f, 20.6f}; // where the side and the top/bottom zones begin
    float zoneThickness = 3.0f;
    glm::vec2 redStart{0.0f, -8.0f};
    glm::vec2 blueStart{0.0f, 8.0f};
    float shipMass = 1.0f;
    float shipDrag = 2.0f;
    SCPieceLook ship{0.6f, 0.25f, 2.0f, 0.0f, true, 0.0f};
    SCPieceLook star{0.55f, 0.0f, 0.0f, 6.0f, false, 1.5f};
    SCPieceLook rock{0.9f, 3.0f, 4.0f, 12.0f, false, 1.0f};
    SCPieceLook blackHole{1.1f, 2.0f, 0.0f, 12.0f, false, 3.0f};

    float cameraSize = 21.5f;
    float stickDiameter = 300.0f;
    float stickInset = 230.0f;
    bool useRevivalBotMode = true;

    glm::vec4 backgroundColour{0.03f, 0.04f, 0.1f, 1.0f};
    glm::vec4 starColour{1.0f, 0.85f, 0.25f, 1.0f};
    glm::vec4 rockColour{0.55f, 0.5f, 0.47f, 1.0f};
    glm::vec4 holeColour{0.35f, 0.1f, 0.5f, 1.0f};

    std::string pickStarClip = "coin";
    std::string initStarClip = "bell";
    std::string blackHoleClip = "buzzer";
    std::string engineClip = "swoosh";
    // "Rock0", "Rock1" ... in this order; a collision plays one drawn at random.
    std::vector<std::string> rockClips{"hit_soft", "hit", "punch", "bounce"};

    std::string refusal; // why the game cannot start; empty when it can

    static SCConfig FromRecord(const engine::RecordReader& record);
    static SCConfig Load();
};
