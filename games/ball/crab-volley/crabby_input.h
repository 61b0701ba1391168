#pragma once
// The touch input of one half: each touch in that half walks its crab towards the
// finger, a touch in the other half sets it idle, and with no touch on the screen
// the crab walks back to where it started.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

class CrabbyPlayer;

class CrabbyInput : public engine::Component {
public:
    engine::Handle<CrabbyPlayer> player;
    glm::vec2 startPos{0.0f};

protected:
    void Start() override;
    void Update() override;
    // The bottom half; the top input overrides it.
    virtual bool InHalf(glm::vec2 worldPoint) const { return worldPoint.y < 0.0f; }
};

class CrabbyBlueInput : public CrabbyInput {
public:
    void OnMouseDown() {}

protected:
    bool InHalf(glm::vec2 worldPoint) const override { return worldPoint.y > 0.0f; }
};
