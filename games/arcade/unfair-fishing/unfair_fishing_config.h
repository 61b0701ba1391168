#pragma once
// The authored numbers of the fishing pond: view, anglers' homes, rod tips, nets,
// hooks, swipes, fish, jellyfish, the release loop and colours. Read from the
// "UnfairFishing" record; every missing or unusable value keeps its default, with
// a log line.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct UnfairFishingConfig {
    float cameraSize = 9.6f; // half the view height
    // Red's parts at -y, blue's at +y.
    float homeY = 6.6f;     // the idle hook
    float rodY = 9.0f;      // the rod tip, on the centre line
    float netY = 8.3f;      // centre of the net's box
    float netHeight = 1.0f; // the net spans the whole width
    float headReteY = 5.2f; // the opponent's throws reach at most this far
    float hookRadius = 0.35f;
    float speedThrowAmo = 50.0f;
    float rangeLimitX = 4.6f;
    float timeForShaking = 1.5f;
    float speedMoveAmo = 1.0f;
    float swipeDistance = 0.2f;
    float timeSwipe = 1.0f;
    float curveMultiplier = 3.0f;
    int linePoints = 14;

    float fishSpeed = 1.0f;
    float fishRadius = 0.32f;
    float fishRefresh = 10.0f;
    float timeSpawn = 2.0f;
    float timeSpawnMin = 0.0f;
    float spawnX = 6.2f; // release points at (+-spawnX, spawnY)
    float spawnY = 0.0f;
    float wallX = 7.4f; // the side walls' inner faces
    float medusaSpeed = 2.5f;
    float medusaStroke = 1.5f;
    float medusaStrokeEvery = 2.2f; // the swim animation's beat
    float medusaRadius = 0.55f;
    // A jellyfish still in the pond after this long is taken out, so one that
    // stopped swimming cannot hold back every later one.
    float medusaLifetime = 30.0f;

    glm::vec4 waterColour{0.13f, 0.45f, 0.62f, 1.0f};
    glm::vec4 waterDeepColour{0.10f, 0.36f, 0.53f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};
    glm::vec4 lineColour{0.95f, 0.95f, 0.92f, 1.0f};
    glm::vec4 medusaColour{0.92f, 0.55f, 0.90f, 0.85f};
    // Each fish takes one of these at random.
    std::vector<glm::vec4> fishColours{
        {1.0f, 0.62f, 0.20f, 1.0f}, {1.0f, 0.86f, 0.30f, 1.0f}, {0.55f, 0.90f, 0.45f, 1.0f}};

    std::string throwClip = "whoosh";
    std::string splashClip = "splash";
    std::string shakeClip = "buzzer";
    std::string pullClip = "spin_tick";
    std::string catchClip = "pop";
    std::string medusaClip = "swoosh";

    // The "UnfairFishing" record; defaults (logged) when it is missing or malformed.
    static UnfairFishingConfig Load();
    // Values of `record` over the defaults; wrong values are logged and skipped. An
    // empty fish colour list is refused (the defaults stay), as every release picks
    // from it.
    static UnfairFishingConfig FromRecord(const engine::RecordReader& record);
};
