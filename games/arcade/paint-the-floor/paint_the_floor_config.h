#pragma once
// The authored numbers of paint the floor: view, paint canvas, painters and their
// brushes, the floor's path points, the pick-up, colours and the sound table. Read
// from the "PaintTheFloor" record; every missing or unusable value keeps its
// default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct PaintTheFloorConfig {
    // One row of the game's sound table: the name the code plays it by and the
    // library clip behind it.
    struct SoundRow {
        std::string name;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
    };

    // Half the view height in world units (the camera's orthographic size).
    float cameraSize = 20.0f;
    // Texels of the paint canvas across and up the floor.
    glm::ivec2 paintResolution{432, 538};
    // Path points the floor lays out in rows of six (a positive multiple of 6).
    int pathPointCount = 36;
    // Floor tiles drawn under the paint (side in world units).
    float tileSize = 2.5f;
    // The full 3-2-1 count, or the short one.
    bool countDownOnStart = true;

    float painterRadius = 1.3f;
    float moveSpeed = 15.0f;
    float rotateSpeed = 20.0f;
    glm::vec2 redStart{0.0f, -8.4f};
    glm::vec2 blueStart{0.0f, 8.4f};
    // The brush's and the bomb blot's sizes (diameter, world units).
    float brushSize = 2.4f;
    float brushHardness = 1.0f;
    float bombSize = 9.0f;

    // The pick-up: placed this long after the last effect ended; its effect lasts
    // `buffDuration`.
    float buffSpawnDelay = 2.0f;
    float buffDuration = 3.0f;
    float buffSize = 2.4f;

    // Finger travel (logical pixels) for a full joystick deflection.
    float joystickRadius = 150.0f;

    glm::vec4 redPaint{0.93f, 0.25f, 0.30f, 1.0f};
    glm::vec4 bluePaint{0.17f, 0.50f, 0.95f, 1.0f};
    glm::vec4 tileColour{0.95f, 0.93f, 0.88f, 1.0f};
    glm::vec4 groutColour{0.70f, 0.67f, 0.62f, 1.0f};

    std::vector<SoundRow> sounds{
        {"MovePlayer", "swoosh", 0.35f, true},
        {"SpeedUp", "whoosh", 1.0f, false},
        {"BombUp", "explosion", 1.0f, false},
        {"ScaleUp", "pop", 1.0f, false},
    };

    // The "PaintTheFloor" record; defaults (logged) when it is missing or malformed.
    static PaintTheFloorConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static PaintTheFloorConfig FromRecord(const engine::RecordReader& record);
};
