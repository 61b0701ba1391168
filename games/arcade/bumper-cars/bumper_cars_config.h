#pragma once
// The authored numbers of the bumper cars road: view, road and water, cars, the
// barrier spawner and its templates, colours and the clips behind the three sounds.
// Read from the "BumperCars" record; missing or unusable values keep their default.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct BumperCarsConfig {
    float cameraSize = 9.6f;
    float roadHalfWidth = 4.4f; // water lies beyond it on both sides
    float carY = 4.0f;          // red starts at -carY, blue at +carY
    glm::vec2 carSize{1.1f, 1.8f};
    float moveSpeed = 480.0f;
    float forceImpact = 140.0f;
    float carDrag = 3.0f;
    float carMass = 12.0f;
    float scaleTime = 0.5f;
    float minSize = 0.0f;
    float spawnTimeMin = 0.9f;
    float spawnTimeMax = 1.8f;
    float timeDestroy = 6.0f;
    float posYSpawn = 11.0f;
    float barrierSpeed = 5.0f;
    float lineSpeed = 5.0f;
    // Widths of the barrier templates; the spawner picks one at random.
    std::vector<float> barriers{1.6f, 2.4f, 3.2f};
    // Lateral positions of the spawners.
    std::vector<float> spawners{-2.4f, 2.4f};
    glm::vec2 boxAt{0.0f, 0.0f}; // a box on the road; size 0 means none
    glm::vec2 boxSize{0.0f, 0.0f};

    glm::vec4 roadColour{0.25f, 0.26f, 0.30f, 1.0f};
    glm::vec4 waterColour{0.12f, 0.45f, 0.70f, 1.0f};
    glm::vec4 barrierColour{0.98f, 0.62f, 0.10f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::string crashClip = "bounce";
    std::string barrierClip = "hit_hard";
    std::string waterClip = "splash";

    std::string refusal; // not empty: the template does not start

    static BumperCarsConfig Load();
    static BumperCarsConfig FromRecord(const engine::RecordReader& record);
};
