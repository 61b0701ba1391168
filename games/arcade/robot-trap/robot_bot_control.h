#pragma once
// The blue robot's bot: it wanders, changing to a random direction after a random
// time of at most changeDirectionInterval. It reads neither the traps nor its
// strength, so the three strengths play alike.
#include "shell/framework/character_control.h"

#include "engine/core/handle.h"

#include <glm/vec2.hpp>

class RobotBotControl : public BotControlBase {
public:
    float changeDirectionInterval = 2.0f;
    float countdown = 0.0f;
    glm::vec2 direction{0.0f};
    // The stick a person would steer this robot with; hidden while the bot plays.
    engine::Handle<engine::Object> humanStick;

    void InitBot(bool enableBot, BotState difficulty) override;
    std::any GetInput() override;
};
