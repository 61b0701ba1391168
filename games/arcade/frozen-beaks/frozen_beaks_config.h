#pragma once
// The authored numbers of the ice rink: view, walls, holes, penguins, fish, the
// joystick and colours, and the clips behind the game's sounds. Read from the
// "FrozenBeaks" record; a missing or unusable value keeps its default, with a log line.
#include "games/common/sound_table.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {
class RecordReader;
}

struct FrozenBeaksConfig {
    float cameraSize = 15.6f;         // half the view height
    glm::vec2 wallInner{8.3f, 15.2f}; // inner faces of the side and end walls
    float wallThickness = 2.0f;
    float penguinRadius = 0.65f;
    float startY = 11.0f; // red at -startY, blue at +startY
    float edgeY = 12.4f;  // where a fallen penguin comes back in (2 further out)
    float speedFlying = 12.0f;
    float speedMoving = 3.0f;
    float rotationSpeed = 1000.0f;
    float timeFalling = 1.0f;
    float fishRadius = 0.45f;
    float joystickRadius = 150.0f;
    // Holes: x, y and radius.
    std::vector<glm::vec3> holes{
        {-4.2f, 5.0f, 1.1f}, {4.2f, -5.0f, 1.1f}, {4.8f, 7.5f, 0.9f}, {-4.8f, -7.5f, 0.9f}};

    glm::vec4 iceColour{0.86f, 0.94f, 0.98f, 1.0f};
    glm::vec4 wallColour{0.55f, 0.74f, 0.86f, 1.0f};
    glm::vec4 holeColour{0.08f, 0.22f, 0.42f, 1.0f};
    glm::vec4 fishColour{1.0f, 0.55f, 0.2f, 1.0f};
    glm::vec4 redColour{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blueColour{0.13f, 0.46f, 0.91f, 1.0f};

    std::vector<games::SoundRow> sounds{
        {"PenguinMoving", "swoosh", 0.3f},  {"PenguinFalling", "splash", 0.8f},
        {"PenguinHitWall", "bounce", 0.7f}, {"FishEaten", "pop", 0.8f},
        {"FishInit", "whoosh", 0.4f},       {"FallFromCenter", "splash", 0.5f}};

    // The "FrozenBeaks" record; defaults (logged) when it is missing or malformed.
    static FrozenBeaksConfig Load();
    static FrozenBeaksConfig FromRecord(const engine::RecordReader& record);
};
