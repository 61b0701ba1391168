#pragma once
// The authored numbers of table push: the table, the two jointed figures, the
// camera, the revive switch, the sounds and the colours. Read from the "TablePush"
// record; a missing or unusable value keeps its default, with a log line. An
// authored sound list that is present but empty cannot be drawn from: the record
// is then refused (`refusal` says why) and the game does not start.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct TablePushConfig {
    // Half the view height in world units.
    float cameraSize = 9.6f;

    // Points to win before the shorter-match halving (the match sets its own pair).
    int winScore = 3;
    // Offer the revive popup when the bot takes the last point.
    bool useRevivalBotMode = true;

    // The table, in the set's frame: x runs from blue's side (-) to red's (+).
    glm::vec2 tableHalfSize{1.2f, 2.6f};
    float tableMass = 3.0f;
    float tableDrag = 2.0f;      // while sliding
    float tableGripDrag = 60.0f; // while stuck to the floor
    float tableBreakSpeed = 1.5f;

    // Each figure: the trunk (shoulders seen from above) and two arms of two parts.
    float push = 18.0f;               // |Force|, into the table
    glm::vec2 trunkSize{0.75f, 1.5f}; // deep (along x) and across (along y)
    float trunkMass = 2.0f;
    float trunkDrag = 1.0f;
    float shoulderY = 0.6f; // shoulders' distance from the figure's axis
    float upperArmLength = 0.75f;
    float foreArmLength = 0.75f;
    float armWidth = 0.26f;
    float handRadius = 0.2f;
    float armMass = 0.25f;
    float restBend = 14.0f;     // degrees: elbows slightly out when braced
    float shoulderBend = 65.0f; // how far a limp arm folds at the shoulder
    float elbowBend = 130.0f;   // and at the elbow
    float motorSpeed = 800.0f;  // degrees per second while braced
    float motorTorque = 300.0f;

    // Sounds: one kick sound drawn at random per press, one for bracing, one per point.
    std::vector<std::string> kickSounds{"whoosh", "swoosh"};
    std::string braceSound = "hit_soft";
    std::string pointSound = "goal";

    glm::vec4 floorColor{0.20f, 0.17f, 0.15f, 1.0f};
    glm::vec4 tableColor{0.62f, 0.42f, 0.25f, 1.0f};
    glm::vec4 tableEdgeColor{0.42f, 0.27f, 0.15f, 1.0f};

    // Not empty: why the record cannot start a game.
    std::string refusal;

    // The "TablePush" record; defaults (logged) when it is missing or malformed.
    static TablePushConfig Load();
    // Values of `record` over the defaults; wrong or odd values are logged and skipped.
    static TablePushConfig FromRecord(const engine::RecordReader& record);
};
