#pragma once
// The authored numbers of the knife target field: view, knives, targets, the ball's
// path, the bot's pace, the broken-blade times, colours and the clips behind the
// three sounds. Read from the "KnifeTarget" record; every missing or unusable value
// keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct KnifeTargetConfig {
    float cameraSize = 9.6f;          // half the view height
    float knifeY = 5.2f;              // red's knife rests at -knifeY, blue's at +knifeY
    float targetY = 7.9f;             // red's target at -targetY, blue's at +targetY
    glm::vec2 targetSize{7.8f, 1.0f}; // wide enough for the bot's 13.2 degree throws
    glm::vec2 knifeSize{0.42f, 1.9f}; // drawn blade and handle, blade towards the rival
    float knifeSpeed = 26.0f;         // world units per second
    float botSpeed = 20.0f;
    float defaultScaleY = 0.12f; // extra drawn length per unit of the last drag step
    float ballRadius = 0.65f;
    float ballTravel = 3.4f; // the ball runs between -travel and +travel on the centre line
    float ballSpeed = 3.0f;
    float brokenTime = 0.5f;                         // the broken blade shows this long
    float botBrokenTime = 0.4f;                      // ... on the bot's own knife
    std::array<float, 3> botTimes{2.5f, 1.8f, 1.0f}; // a bot knife's flight, Easy..Hard

    glm::vec4 floorColour{0.20f, 0.17f, 0.22f, 1.0f};
    glm::vec4 woodColour{0.72f, 0.52f, 0.32f, 1.0f};
    glm::vec4 bladeColour{0.86f, 0.88f, 0.92f, 1.0f};
    glm::vec4 ballColour{1.0f, 0.82f, 0.22f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::string throwClip = "whoosh";
    std::string knifeClip = "hit_hard";
    std::string targetClip = "hit";

    // The "KnifeTarget" record; defaults (logged) when it is missing or malformed.
    static KnifeTargetConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped.
    static KnifeTargetConfig FromRecord(const engine::RecordReader& record);
};
