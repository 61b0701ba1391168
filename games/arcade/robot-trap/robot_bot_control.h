#pragma once
// The blue robot's bot: it wanders, changing to a random direction after a random
// time of at most changeDirectionInterval. It reads neither the traps nor its
// strength, so the three strengths play alike.
#include "shell/framework/character_control.h"

#include <glm/vec2.hpp>

class RobotBotControl : public BotControlBase {
public:
    float changeDirectionInterval = 2.0f;
    float countdown = 0.0f;
    glm::vec2 direction{0.0f};

    std::any GetInput() override;
};
