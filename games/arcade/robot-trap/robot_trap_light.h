#pragma once
// Lights a trap's lamps while it is armed (working) and dims them otherwise, so a
// player sees which traps bite.
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

#include <glm/vec4.hpp>
#include <vector>

class RobotTrapLight : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> lamps;
    glm::vec4 idle{0.35f, 0.36f, 0.40f, 1.0f};
    glm::vec4 armed{1.0f, 0.55f, 0.10f, 1.0f};

protected:
    void LateUpdate() override;
};
