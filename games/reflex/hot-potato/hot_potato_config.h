#pragma once
// The authored numbers of hot potato: the ring and its six characters, their
// turning, the potato's flight, the score rule, the bot's aim error per strength,
// colours and clips. Read from the "HotPotato" record; a missing or unusable value
// keeps its default with a log line. A character list that is not ids 0..5 once
// each, or that leaves a side without a character, refuses the record.
#include "shell/types.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class RecordReader;
}

struct HotPotatoSpot {
    bool red = true;          // whose character it is
    float ringAngle = 270.0f; // where it stands on the ring, degrees from +x
};

struct HotPotatoConfig {
    static constexpr int kCharacters = 6;

    float cameraSize = 9.6f; // half the view height
    float ringRadius = 3.6f;
    // Indexed by character id; ids run counter-clockwise, so each character's next
    // one stands 60 degrees clockwise of the ring's centre as it sees it. Owners
    // alternate, so every pass goes to the other side and the free shots of 0 (red)
    // and 5 (blue) are alike.
    std::array<HotPotatoSpot, kCharacters> characters{{{true, 210.0f},
                                                       {false, 270.0f},
                                                       {true, 330.0f},
                                                       {false, 30.0f},
                                                       {true, 90.0f},
                                                       {false, 150.0f}}};
    float characterRadius = 0.85f; // the catching body
    float handReach = 0.95f;       // from the centre to the hand holding the potato

    float rotateSpeed = 90.0f;      // degrees a second at a free shot
    float rotateSpeedAccel = 10.0f; // degrees a second, each second of a rally
    float rotateSpeedMax = 300.0f;  // degrees a second
    float autoThrowAngle = -110.0f; // from facing the centre; clockwise is negative

    float potatoRadius = 0.3f;
    float flySpeed = 9.0f;
    float maxDistance = 5.5f;   // from the thrower; beyond it the potato is lost
    float flightTimeout = 2.5f; // a flight that lasts longer is lost too
    float resetDelay = 1.2f;    // seconds from a lost potato to the next throw

    int startScore = 0;
    int scoreToWin = 6; // halved in the shorter match
    WinCondition winCondition = WinCondition::SelfGainScore;

    std::array<float, 3> botAngleRange{36.0f, 24.0f, 12.0f}; // Easy, Normal, Hard

    glm::vec4 background{0.36f, 0.62f, 0.32f, 1.0f};
    glm::vec4 ring{0.93f, 0.86f, 0.66f, 1.0f};
    glm::vec4 skin{0.98f, 0.82f, 0.66f, 1.0f};
    glm::vec4 potato{0.74f, 0.5f, 0.26f, 1.0f};
    glm::vec4 potatoSpot{0.52f, 0.33f, 0.16f, 1.0f};

    std::string throwClip = "whoosh";
    std::string catchClip = "hit_soft";
    std::string lostClip = "pop";

    // Empty when the record can be played; else why not.
    std::string refusal;

    static HotPotatoConfig Load();
    static HotPotatoConfig FromRecord(const engine::RecordReader& record);
};
