#pragma once
// The authored numbers of piranha rush: view, river banks and the left edge, the
// fish (drift, stick force, turn rate, body), the bot's lane probes, the barrier
// templates and the spawners that draw from them, and colours. Read from the
// "PiranhaRush" record; an empty template or spawner list refuses to start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct PiranhaBarrierLook {
    glm::vec2 size{1.6f, 1.6f};
    bool hazard = true; // "TestaSerpente" hurts; otherwise "Palla", taken off at the edge
    bool round = true;
};

struct PiranhaConfig {
    float cameraSize = 16.0f;
    float edgeX = -7.4f; // the left edge's inner side
    float fishRadius = 0.85f;
    float fishMass = 10.0f;
    float fishDrag = 2.0f;
    float moveSpeed = 1.5f; // the current's drift, units per second
    float speed = 36000.0f; // stick force, per second of frame time
    float rotateSpeed = 360.0f;
    glm::vec2 redStart{-2.0f, -6.0f};
    glm::vec2 blueStart{-2.0f, 6.0f};
    glm::vec2 rayCastPos{2.0f, -16.0f}; // the lane probes start here, running along +x
    float stickDiameter = 300.0f;
    float stickInset = 190.0f;

    std::vector<PiranhaBarrierLook> barriers{
        {{1.6f, 1.6f}, true, true}, {{2.4f, 1.4f}, true, false}, {{3.2f, 0.9f}, false, false}};
    std::vector<float> spawners{-12.0f, -4.0f, 4.0f, 12.0f}; // spawn heights
    float spawnX = 11.0f;
    float spawnTimeMin = 1.6f;
    float spawnTimeMax = 3.2f;
    float timeDestroy = 14.0f;
    float barrierSpeed = 3.0f;

    glm::vec4 waterColour{0.10f, 0.42f, 0.62f, 1.0f};
    glm::vec4 deepColour{0.05f, 0.26f, 0.45f, 1.0f};
    glm::vec4 bankColour{0.80f, 0.70f, 0.45f, 1.0f};
    glm::vec4 hazardColour{0.98f, 0.63f, 0.16f, 1.0f};
    glm::vec4 logColour{0.52f, 0.34f, 0.18f, 1.0f};

    std::string refusal; // not empty: the template does not start

    static PiranhaConfig Load();
    static PiranhaConfig FromRecord(const engine::RecordReader& record);
};
