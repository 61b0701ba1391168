/*
 * Steers by a timer: GetInput repeats the stored direction until the countdown runs out, then
 * draws another.
 */
#include "games/arcade/robot-trap/robot_bot_control.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

void RobotBotControl::InitBot(bool enableBot, BotState difficulty) {
    // Nobody holds the bot's stick, so it is not drawn.
    if (engine::Object* stick = humanStick.get(); stick && enableBot)
        stick->SetActive(false);
    BotControlBase::InitBot(enableBot, difficulty);
}

std::any RobotBotControl::GetInput() {
    countdown -= engine::Time::deltaTime();
    if (countdown <= 0.0f) {
        // An interval of 2 gives 1 to 2 seconds per heading.
        countdown = engine::Random::Range(0.5f * changeDirectionInterval, changeDirectionInterval);
        const glm::vec2 d{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        // A vector of almost no length cannot be normalised, so it becomes zero.
        direction = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(0.0f);
    }
    return direction;
}
