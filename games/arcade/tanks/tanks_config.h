#pragma once
// The tanks game's authored values: the arena and its walls, the tanks' bodies,
// the sticks, the camera, the colours and the sound table. Read from the record
// "Tanks"; a missing or bad value keeps its default with a log line.

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct TanksWall {
    glm::vec2 center{0.0f};
    glm::vec2 size{1.0f};
};

struct TanksConfig {
    // Arena: the inside of the outer walls, and blocks inside it.
    glm::vec2 arenaHalfSize{4.9f, 5.6f};
    float wallThickness = 0.35f;
    std::vector<TanksWall> blocks{{{0.0f, 0.0f}, {2.8f, 0.5f}},
                                  {{-2.9f, 2.6f}, {0.5f, 1.6f}},
                                  {{2.9f, -2.6f}, {0.5f, 1.6f}},
                                  {{2.9f, 2.9f}, {1.0f, 0.5f}},
                                  {{-2.9f, -2.9f}, {1.0f, 0.5f}}};

    // Tanks.
    glm::vec2 redStart{0.0f, -4.4f};
    glm::vec2 blueStart{0.0f, 4.4f};
    float hullRadius = 0.55f;
    float tankMass = 12.0f;
    float tankDrag = 7.0f;
    float muzzleDistance = 1.0f; // from the tank's centre, clear of its own hull
    float shellRadius = 0.13f;
    // The bot's fan keeps this authored turn; 180 looks towards the red tank.
    float botFacingDegrees = 180.0f;

    // View and controls.
    float cameraSize = 9.6f;       // half the view height in world units
    float cameraShakeRange = 8.0f; // degrees per rocking step / 0.25
    float stickDiameter = 300.0f;  // canvas pixels
    float stickInset = 210.0f;     // stick centre from the screen's side and end

    bool useRevivalBotMode = true;

    // Colours (0..1 channels).
    glm::vec4 floorColour{0.80f, 0.74f, 0.58f, 1.0f};
    glm::vec4 floorEdgeColour{0.67f, 0.60f, 0.44f, 1.0f};
    glm::vec4 wallColour{0.33f, 0.30f, 0.27f, 1.0f};
    glm::vec4 backgroundColour{0.16f, 0.17f, 0.15f, 1.0f};

    // Sound table: the engine loop first, then the shot and the hit.
    std::string engineClip = "buzzer";
    float engineVolume = 0.22f;
    float enginePitch = 0.55f;
    std::string shootClip = "laser";
    std::string hitClip = "hit_hard";

    static TanksConfig FromRecord(const engine::RecordReader& record);
    // The record "Tanks", or the defaults (logged) when it is missing or malformed.
    static TanksConfig Load();
};
