#pragma once
// The authored numbers of corn hole: the field layout (launch point, hole, trays
// and their spawn points), the bag's body, how a release becomes a flight, the
// colours and the clips behind the game's sound names. Read from the "CornHole"
// record; a missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct CornHoleConfig {
    // Where the camera rests between throws (it zooms from 15 to 25 around it).
    glm::vec2 cameraPosition{0.0f, 0.0f};
    // Where a called bag waits, and where the camera looks while a bag lands.
    glm::vec2 launchPoint{0.0f, -12.0f};
    glm::vec2 holePointForCamera{0.0f, 16.8f};
    // Centre and drawn radius of the hole (the scoring square is its centre +- 1).
    glm::vec2 hole{0.0f, 19.8f};
    float holeRadius = 1.15f;

    // Each tray's centre and its bags' places around it, in world units; one bag
    // per place.
    glm::vec2 redTray{-5.5f, -20.5f};
    glm::vec2 blueTray{5.5f, -20.5f};
    std::vector<glm::vec2> spawnOffsets{{-2.1f, 0.0f}, {-0.7f, 0.0f}, {0.7f, 0.0f}, {2.1f, 0.0f}};

    // The bag: drawn size, collider radius, body.
    float bagSize = 2.0f;
    float bagRadius = 0.95f;
    float bagMass = 1.0f;
    float bagDrag = 3.0f;

    // A release of speed v flies v * reachSeconds world units (the flight covers it
    // in its 2 s) and keeps landingSlide of v to slide on after landing.
    float reachSeconds = 2.93f;
    float landingSlide = 0.1f;
    // A finger moves across the glass far faster than a bag should fly: its speed
    // in world units per second is scaled by this.
    float flickSpeedScale = 0.2f;
    // A touch this close to a bag takes hold (a fingertip, not a point).
    float touchRadius = 1.5f;

    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.16f, 0.43f, 0.90f, 1.0f};
    glm::vec4 lawn{0.30f, 0.56f, 0.27f, 1.0f};
    glm::vec4 board{0.80f, 0.62f, 0.40f, 1.0f};

    // The library clip behind each sound the game plays by name.
    std::string clipThrow = "whoosh";
    std::string clipPutInBoard = "hit_soft";
    std::string clipDestroy = "pop";
    std::string clipGoIn = "swoosh";
    std::string clipScoreInHole = "bell";
    std::string clipFingerDown = "tap";
    std::string clipFingerUp = "click";

    // The "CornHole" record; defaults (logged) when it is missing or malformed.
    static CornHoleConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static CornHoleConfig FromRecord(const engine::RecordReader& record);
};
