#pragma once
// The authored numbers of the racing track: view, the ring of asphalt and the
// grass around it, the cars, the sticks, the bot's waypoint loop, colours and the
// engine clip. Read from the "Racing" record; missing or unusable values keep
// their default, and an unusable waypoint loop refuses to start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct RacingConfig {
    float cameraSize = 9.6f;
    // The track is the ring between the outer and the inner box (half sizes), both
    // centred on the screen; the gates run from the centre to the walls.
    glm::vec2 outerHalf{3.8f, 5.8f};
    glm::vec2 innerHalf{1.5f, 3.5f};
    float cornerRadius = 1.2f;
    glm::vec2 carSize{0.62f, 1.05f};
    float defaultMoveSpeed = 10.0f;
    float rotateSpeed = 720.0f; // degrees per second
    float carDrag = 4.0f;
    float carMass = 1.0f;
    glm::vec2 redStart{-3.2f, 0.9f};
    glm::vec2 blueStart{-2.25f, 0.9f};
    float stickDiameter = 300.0f;
    float stickInset = 190.0f;
    // The bot's loop along the middle of the track, driven in order from the first.
    std::vector<glm::vec2> waypoints{
        {-2.25f, 0.9f},  {-2.4f, 3.7f},   {-2.2f, 4.35f},  {-1.4f, 4.65f}, {1.4f, 4.65f},
        {2.2f, 4.35f},   {2.65f, 3.7f},   {2.65f, -3.7f},  {2.2f, -4.35f}, {1.4f, -4.65f},
        {-1.4f, -4.65f}, {-2.2f, -4.35f}, {-2.65f, -3.7f},
    };

    glm::vec4 grassColour{0.30f, 0.62f, 0.30f, 1.0f};
    glm::vec4 asphaltColour{0.27f, 0.28f, 0.31f, 1.0f};
    glm::vec4 kerbColour{0.95f, 0.95f, 0.95f, 1.0f};
    glm::vec4 gateColour{1.0f, 1.0f, 1.0f, 0.22f};

    std::string engineClip = "swoosh";

    std::string refusal; // not empty: the template does not start

    static RacingConfig Load();
    static RacingConfig FromRecord(const engine::RecordReader& record);
};
