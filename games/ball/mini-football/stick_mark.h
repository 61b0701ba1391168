#pragma once
// Shows headless random fingers what a player does with a stick: pull it from
// its centre towards the ball, as seen from the side's nearest footballer. Random
// pulls alone seldom reach the ball, and the golden goal has no clock to end it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <vector>

class MCPlayerMovement;
namespace engine {
class MonkeyTarget;
}

class MiniFootballStickMark : public engine::Component {
public:
    glm::vec2 stickCentre{0.0f}; // screen point
    float stickRadius = 150.0f;  // pixels
    std::vector<engine::Handle<MCPlayerMovement>> side;

protected:
    void LateUpdate() override;
};
