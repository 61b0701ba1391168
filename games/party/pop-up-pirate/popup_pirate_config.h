#pragma once
// The authored numbers of the pop-up pirate: the camera, the barrel and its slots,
// the pirate's jump, the colours and the sounds. Read from the "PopUpPirate"
// record; a missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct PopUpPirateConfig {
    float fieldOfView = 60.0f;
    float cameraDistance = 16.6f;
    // The barrel's centre, in red's half so every slot is in reach of its thumb.
    glm::vec2 barrelCentre{0.0f, -4.2f};
    float barrelRadius = 3.0f;
    float barrelHeight = 6.4f;
    // Slots in rows and columns on the front of the barrel.
    int slotRows = 4;
    int slotColumns = 4;
    float jumpTime = 1.6f;
    float jumpHeight = 7.0f;
    float camTime = 1.5f;
    float redBannerY = 340.0f;
    float blueBannerY = 700.0f;

    glm::vec4 background{0.12f, 0.30f, 0.45f, 1.0f};
    glm::vec4 deck{0.45f, 0.30f, 0.18f, 1.0f};
    glm::vec4 wood{0.62f, 0.38f, 0.18f, 1.0f};
    glm::vec4 hoop{0.35f, 0.35f, 0.38f, 1.0f};
    glm::vec4 slot{0.12f, 0.07f, 0.04f, 1.0f};
    glm::vec4 skin{0.98f, 0.78f, 0.60f, 1.0f};
    glm::vec4 bandana{0.85f, 0.12f, 0.15f, 1.0f};
    glm::vec4 red{0.90f, 0.20f, 0.25f, 1.0f};
    glm::vec4 blue{0.20f, 0.45f, 0.95f, 1.0f};

    std::string clipSword = "hit_soft";
    std::string clipFly = "whoosh";
    std::string clipFall = "bounce";
    std::string clipBanner = "swoosh";

    static PopUpPirateConfig Load();
    static PopUpPirateConfig FromRecord(const engine::RecordReader& record);
};
