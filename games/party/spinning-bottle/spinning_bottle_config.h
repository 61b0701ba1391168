#pragma once
// The authored numbers of the spinning bottle ("SpinningBottle" record), with
// defaults. The body's mass, size and drag decide how far one impulse turns it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct SpinningBottleConfig {
    float mass = 0.25f;
    float angularDrag = 0.9f;
    glm::vec2 bodySize{1.0f, 3.2f}; // the collider that sets the body's inertia
    float tableRadius = 4.3f;
    int seats = 8; // marks around the table
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};
    glm::vec4 table{0.16f, 0.42f, 0.30f, 1};
    glm::vec4 glass{0.30f, 0.72f, 0.46f, 1};

    // The "SpinningBottle" record; missing or unusable values keep the defaults
    // above, with a log line.
    static SpinningBottleConfig Load();
};
