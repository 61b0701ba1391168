#pragma once
// The authored numbers of the spin wheel ("SpinWheel" record), with defaults.
#include <glm/vec4.hpp>

#include <string>
#include <vector>

struct SpinWheelConfig {
    std::vector<std::string> labels{"Yes", "No", "Maybe", "Again"};
    std::vector<glm::vec4> segmentColors{{0.96f, 0.33f, 0.36f, 1}, {0.99f, 0.70f, 0.22f, 1},
                                         {0.33f, 0.80f, 0.45f, 1}, {0.24f, 0.62f, 0.96f, 1},
                                         {0.62f, 0.42f, 0.93f, 1}, {0.98f, 0.48f, 0.75f, 1}};
    glm::vec4 backgroundColor{0.10f, 0.12f, 0.24f, 1};
    glm::vec4 textColor{1, 1, 1, 1};
    float radius = 500;           // wheel's local units
    float textRadiusOffset = 100; // text centre this far inside the rim
    float labelFontSize = 56;     // local units of one em
    float wheelScale = 0.0085f;   // local units to world units
    float wheelY = 2.0f;          // world units above the screen centre
    float wheelMass = 0.25f;      // with the rim radius this decides how far 2000 turns it

    // The "SpinWheel" record; missing or malformed values keep the defaults above,
    // with a log line.
    static SpinWheelConfig Load();
};
