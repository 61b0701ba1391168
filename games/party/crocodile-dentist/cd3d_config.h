#pragma once
// The authored numbers of the 3D crocodile dentist: the camera, where the head
// lies and how big, its teeth, the jaw's swing, the colours and the sounds. Read
// from the "CrocodileDentist3D" record; a missing or unusable value keeps its
// default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class RecordReader;
}

struct CrocodileDentist3DConfig {
    float fieldOfView = 60.0f;         // degrees, vertical
    float cameraDistance = 16.6f;      // in front of the field
    glm::vec2 headCentre{0.0f, -3.3f}; // the lower jaw's centre: in red's half
    float headScale = 0.85f;
    int toothCount = 12;
    float toothSize = 0.85f;
    float openAngle = 150.0f; // the upper jaw's swing about its hinge
    float jawTime = 0.4f;
    float camTime = 1.5f;
    // Screen heights of the banners, in canvas pixels from the centre.
    float redBannerY = 60.0f;
    float blueBannerY = 560.0f;

    glm::vec4 background{0.10f, 0.20f, 0.26f, 1.0f};
    glm::vec4 skin{0.28f, 0.62f, 0.24f, 1.0f};
    glm::vec4 palate{0.78f, 0.30f, 0.38f, 1.0f};
    glm::vec4 tooth{0.97f, 0.96f, 0.90f, 1.0f};
    glm::vec4 safe{0.30f, 0.85f, 0.40f, 1.0f};
    glm::vec4 dead{0.95f, 0.08f, 0.08f, 1.0f};
    glm::vec4 eye{1.0f, 0.90f, 0.25f, 1.0f};
    glm::vec4 red{0.90f, 0.20f, 0.25f, 0.92f};
    glm::vec4 blue{0.20f, 0.45f, 0.95f, 0.92f};

    std::string clipHit = "tap";
    std::string clipBanner = "whoosh";

    static CrocodileDentist3DConfig Load();
    static CrocodileDentist3DConfig FromRecord(const engine::RecordReader& record);
};
