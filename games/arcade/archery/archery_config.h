#pragma once
// The authored numbers of the archery field: view, walls, bows, arrows, the bot's
// swing, the hit burst, the target layouts, colours and the clips behind the six
// arrow sounds. Read from the "Archery" record; every missing or unusable value
// keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct ArcheryLayoutConfig {
    enum class Kind { Still, RotateBackOrFront, RotateCircle, Horizontal };
    Kind kind = Kind::Still;
    float speed = 0.0f; // degrees or world units per second
    bool right = true;  // direction of the turning or sliding kinds
    glm::vec2 centre{0.0f};
    std::vector<glm::vec2> balls; // offsets from the centre
};

struct ArcheryConfig {
    float cameraSize = 9.6f; // half the view height
    float wallThickness = 2.0f;
    float bowY = 6.6f; // red at -bowY, blue at +bowY
    float bowWidth = 2.6f;
    float arrowSpeed = 70.0f;
    float arrowLength = 1.6f;
    float ballRadius = 0.38f;
    float speedRotate = 20.0f;
    float timeAllowTouch = 0.01f;
    // The bot's swing: world z angles of the blue bow (0..360) and its speed.
    float botAngleMin = 140.0f;
    float botAngleMax = 220.0f;
    float botRotateSpeed = 45.0f;
    int effectIndex = 8; // particles per hit burst

    glm::vec4 grassColour{0.36f, 0.62f, 0.33f, 1.0f};
    glm::vec4 grassDarkColour{0.27f, 0.50f, 0.27f, 1.0f};
    glm::vec4 wallColour{0.42f, 0.30f, 0.20f, 1.0f};
    glm::vec4 ballColour{1.0f, 0.84f, 0.25f, 1.0f};
    glm::vec4 woodColour{0.55f, 0.36f, 0.18f, 1.0f};
    glm::vec4 stringColour{0.96f, 0.94f, 0.88f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::vector<std::string> throwClips{"whoosh", "swoosh", "whoosh"};
    std::vector<std::string> hitClips{"pop", "hit_soft", "hit"};

    std::vector<ArcheryLayoutConfig> layouts = DefaultLayouts();

    static std::vector<ArcheryLayoutConfig> DefaultLayouts();
    // The "Archery" record; defaults (logged) when it is missing or malformed.
    static ArcheryConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped. A
    // "layouts" list that holds no usable layout is kept empty (the match refuses
    // to start), never silently replaced.
    static ArcheryConfig FromRecord(const engine::RecordReader& record);
};
