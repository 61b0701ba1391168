#pragma once
// The finger chooser's authored numbers: the marker colours, the countdown length
// and the choices of the results dropdowns.
#include <glm/vec4.hpp>

#include <vector>

struct FingerChooserConfig {
    std::vector<glm::vec4> colors;
    glm::vec4 background{0.05f, 0.055f, 0.09f, 1.0f};
    float countdownDuration = 5.0f;
    std::vector<int> chooserResults{1, 2, 3, 4, 5};
    std::vector<int> homograftResults{2, 3, 4, 5};
    int rankingResult = 2;

    FingerChooserConfig();
    // The record "FingerChooser"; missing or bad values keep their defaults with a
    // log line. An empty colour list is refused (the markers need colours).
    static FingerChooserConfig Load();
};
