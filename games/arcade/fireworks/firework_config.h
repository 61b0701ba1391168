#pragma once
// The authored numbers of the firework duel: where the launchers, damage zones,
// power-up, dragons and their end walls stand, the rocket's push, the dragon's
// trail and wave, the colours and the clips. The launchers' turning is an
// authored animator (`fireworks/Launcher*.json`). Read from the "Fireworks"
// record; odd values keep their defaults with a log line; a missing animator
// refuses the game.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct FireworkConfig {
    float cameraSize = 9.6f;
    float launcherY = -6.6f; // red's; blue's is mirrored
    float damageY = -8.6f;
    float damageHeight = 1.6f;
    float rocketPower = 650.0f;
    float rocketMass = 1.0f;
    glm::vec2 rocketSize{0.35f, 0.9f};
    glm::vec2 powerUp{0.0f, 0.0f};
    float powerUpRadius = 0.8f;
    // The red dragon's lane; blue's is mirrored and runs the other way.
    glm::vec2 dragonStart{-6.5f, -2.6f};
    float wallX = 8.0f;
    float circleDiameter = 0.42f;
    float scaleSin = 1.0f;
    float segmentRadius = 0.32f;
    // Units a second the head moves sideways.
    float dragonSpeed = 5.4f;

    glm::vec4 background{0.04f, 0.04f, 0.12f, 1.0f};
    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.16f, 0.43f, 0.90f, 1.0f};
    glm::vec4 gold{0.98f, 0.80f, 0.25f, 1.0f};

    std::string clipFire = "whoosh";
    std::string clipExplode = "explosion";

    std::string redLauncherAnimator, blueLauncherAnimator;
    std::string refusal;

    static FireworkConfig Load();
    static FireworkConfig FromRecord(const engine::RecordReader& record);
};
