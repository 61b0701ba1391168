#pragma once
// The authored numbers of robot trap: view and arena, health, robots, bot, wave
// pause, the three trap kinds, the slots traps rise from, colours and clips. Read
// from the "RobotTrap" record; a missing or unusable value keeps its default with
// a log line. A slot list that is given but holds no usable slot leaves the record
// refused: the template then builds no game.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct RobotTrapSlot {
    int pos = 4;        // the slot key, 0..8 (TopLeft .. BottomRight)
    glm::vec2 at{0.0f}; // world position
    float angle = 0.0f; // degrees about z; a turret fires along its up axis
};

struct RobotTrapConfig {
    float cameraSize = 9.6f;         // half the view height
    glm::vec2 arenaHalf{4.8f, 5.8f}; // the floor inside the walls

    int startScore = 100;
    int scoreToWinOrLose = 0;
    std::string revivalText = "Revive with full health.";

    float robotRadius = 0.55f;
    float robotSpeed = 4.0f;
    float robotTurnSpeed = 10.0f;
    float hitSpeed = 2.0f;
    float changeDirectionInterval = 2.0f;

    float trapInterval = 1.5f;
    int bladeDamage = 10;
    float bladeInterval = 0.5f;
    float bladeRadius = 1.1f;
    int cannonDamage = 8;
    float cannonInterval = 1.0f;
    float bulletSpeed = 6.0f;
    float bulletRadius = 0.18f;
    int lazerDamage = 6;
    float lazerInterval = 0.5f;
    glm::vec2 lazerBeam{0.5f, 5.0f}; // width, length along the turret's up axis
    float turretShakeRange = 0.06f;

    std::vector<RobotTrapSlot> turretSlots;
    std::vector<RobotTrapSlot> bladeSlots;

    glm::vec4 backgroundColour{0.07f, 0.08f, 0.11f, 1.0f};
    glm::vec4 floorColour{0.22f, 0.25f, 0.30f, 1.0f};
    glm::vec4 wallColour{0.45f, 0.48f, 0.55f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};
    glm::vec4 idleTrapColour{0.35f, 0.36f, 0.40f, 1.0f};
    glm::vec4 armedTrapColour{1.0f, 0.55f, 0.10f, 1.0f};

    std::string shotClip = "pop";
    std::string beamClip = "laser";

    // Empty when the record can be played; else why not.
    std::string refusal;

    RobotTrapConfig();
    static RobotTrapConfig Load();
    static RobotTrapConfig FromRecord(const engine::RecordReader& record);
};
