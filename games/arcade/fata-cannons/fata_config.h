#pragma once
// The authored numbers of fata cannons: the field (cannons, walls and their
// segments, the creeps' spawn lines), the cannon's swing and charge, the creeps,
// the colours and the clips behind the sound names. The animators (the bullet's
// flight with its explode and remove events, the creep's attack with its blow
// event, the camera's shake, the cannon's hold and release) are authored files
// under `fata-cannons/`. Read from the "FataCannons" record; odd values keep
// their defaults with a log line; a missing animator refuses the game.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct FataConfig {
    float cameraSize = 9.6f;
    // Red's side; blue's is the same turned by 180 degrees.
    float cannonY = -8.3f;
    float wallY = -6.3f;
    int wallSegments = 6;
    float wallHeight = 0.7f;
    float spawnY = -5.0f;
    float spawnXMax = 4.2f;
    float spawnTimeMin = 3.5f;
    float spawnTimeMax = 6.0f;

    float maxPower = 6.5f;
    float chargeSpeed = 5.5f;
    float speed = 4.4f;
    float angleLimit = 40.0f;
    float rotateSpeed = 55.0f;
    float bulletRadius = 0.3f;

    float creepSpeed = 2.0f;
    float creepRadius = 0.45f;

    glm::vec4 background{0.17f, 0.26f, 0.16f, 1.0f};
    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.16f, 0.43f, 0.90f, 1.0f};
    glm::vec4 wall{0.62f, 0.58f, 0.52f, 1.0f};

    std::string clipShoot = "whoosh";
    std::string clipExplode = "explosion";
    std::vector<std::string> clipAttacks{"hit_soft", "hit_hard"};

    // The animators' authored text.
    std::string bulletAnimator, creepAnimator, cameraAnimator, cannonAnimator;
    std::string refusal;

    static FataConfig Load();
    static FataConfig FromRecord(const engine::RecordReader& record);
    // Reads the four animator files; a missing one sets `refusal`.
    void LoadAnimators();
};
