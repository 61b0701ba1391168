#pragma once
// The authored numbers of rat race: the arena seen from above, the rats, the
// cheese spawn points, the cat paws and their strike timing, the bot's rays,
// colours and clips. Read from the "RatRace" record; a missing or unusable value
// keeps its default with a log line. A spawn list of fewer than two points or an
// empty paw list refuses the record.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct RatRaceConfig {
    glm::vec2 half{4.2f, 7.4f}; // the arena's inner half extents on x and z
    float cameraHeight = 19.5f;
    float fieldOfView = 45.0f;

    float ratRadius = 0.5f;
    float ratSpeed = 6.0f;  // units a second while running
    float spinSpeed = 5.0f; // degrees a physics step
    glm::vec2 redStart{0.0f, -5.0f};
    glm::vec2 blueStart{0.0f, 5.0f};
    float stunSeconds = 2.0f;
    float startDelay = 3.0f; // from the count's start to the rats' first spin

    int maxScore = 3;
    int maxScoreShort = 2; // the shorter match
    std::vector<glm::vec2> cheeseSpawns{{-2.6f, -1.5f}, {2.6f, 1.5f},  {0.0f, 0.0f},
                                        {-2.8f, 3.0f},  {2.8f, -3.0f}, {0.0f, -3.6f},
                                        {0.0f, 3.6f},   {-2.8f, 0.0f}, {2.8f, 0.0f}};
    float cheeseRadius = 0.45f;
    float cheeseGrow = 0.5f; // seconds from nothing to full size
    float poolRadius = 1.8f; // the wider mark the stronger bots aim at

    // None over a rat's start, so no one is stunned where he begins.
    std::vector<glm::vec2> pawSpots{{-2.6f, -5.6f}, {0.0f, -6.5f}, {2.6f, -5.6f}, {-2.6f, -2.4f},
                                    {0.0f, -1.4f},  {2.6f, -2.4f}, {-2.6f, 0.8f}, {2.6f, 0.8f},
                                    {-2.6f, 2.4f},  {0.0f, 1.4f},  {2.6f, 2.4f},  {-2.6f, 5.6f},
                                    {0.0f, 6.5f},   {2.6f, 5.6f}};
    float pawSize = 1.5f;
    // One strike at speed 1: the shadow warns, the paw is down, then it lifts.
    float pawWarn = 0.45f;
    float pawDown = 0.3f;
    float pawLift = 0.25f;
    std::vector<glm::vec4> pawColours{{0.98f, 0.62f, 0.25f, 1.0f},
                                      {0.55f, 0.55f, 0.58f, 1.0f},
                                      {0.25f, 0.2f, 0.18f, 1.0f},
                                      {0.96f, 0.93f, 0.86f, 1.0f}};

    // Bot chances to look, per physics step, of 1.5: Easy, Normal, Hard.
    std::array<float, 3> botDifficulty{1.0f, 0.8f, 0.5f};
    float rayDistance = 20.0f;

    glm::vec4 background{0.2f, 0.14f, 0.1f, 1.0f};
    glm::vec4 floor{0.78f, 0.62f, 0.42f, 1.0f};
    glm::vec4 floorLine{0.7f, 0.54f, 0.36f, 1.0f};
    glm::vec4 wall{0.46f, 0.3f, 0.18f, 1.0f};
    glm::vec4 red{0.9f, 0.25f, 0.27f, 1.0f};
    glm::vec4 blue{0.22f, 0.46f, 0.9f, 1.0f};
    glm::vec4 cheese{1.0f, 0.83f, 0.22f, 1.0f};

    std::string eatClip = "coin";
    std::string slapClip = "punch";
    std::string pawClip = "whoosh";
    std::string runClip = "swoosh";

    // Empty when the record can be played; else why not.
    std::string refusal;

    static RatRaceConfig Load();
    static RatRaceConfig FromRecord(const engine::RecordReader& record);
};
