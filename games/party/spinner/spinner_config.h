#pragma once
// The authored numbers of the spinner ("Spinner" record), with defaults. The dial
// has twelve labels: a list of any other length is refused and the defaults kept.
#include <glm/vec4.hpp>

#include <string>
#include <vector>

struct SpinnerConfig {
    std::vector<std::string> labels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    std::vector<glm::vec4> sectorColors{{0.96f, 0.33f, 0.36f, 1},
                                        {0.99f, 0.70f, 0.22f, 1},
                                        {0.33f, 0.80f, 0.45f, 1},
                                        {0.24f, 0.62f, 0.96f, 1}};
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};
    float dialRadius = 4.4f;   // world units
    float dialY = 1.2f;        // world units above the screen centre
    float bodyMass = 0.012f;   // with the radius this decides how far a flick turns it
    float minFlickSpeed = 600; // pointer units per second
    float minSpinVelocity = 10;
    float spinFastDuration = 5;

    // The "Spinner" record; missing or unusable values keep the defaults above,
    // with a log line.
    static SpinnerConfig Load();
};
