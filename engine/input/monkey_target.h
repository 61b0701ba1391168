#pragma once
// Marks what a player would touch now (the ball to putt, say): the object's position,
// dragged `drag` from there. Headless monkey runs aim some fingers at enabled marks,
// so games whose rules need a sensible touch can still be played out by chance.
#include "engine/core/component.h"

#include <glm/vec3.hpp>

namespace engine {

class MonkeyTarget : public Component {
public:
    glm::vec3 drag{0.0f}; // world offset the finger drags to and holds at
    float spread = 0.0f;  // world units of scatter around that point
    // A piece both players share (a cue ball): a finger of any region may take it
    // wherever it lies, and drag past its region's edge.
    bool anyRegion = false;
};

} // namespace engine
