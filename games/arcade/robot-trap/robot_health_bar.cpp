/*
 * Each frame the bar is moved to its robot, then the side's score is read from BasicGameManager
 * and shown as the length of the fill. Without a manager or a fill the last length stays.
 */
#include "games/arcade/robot-trap/robot_health_bar.h"

#include "shell/framework/basic_game_manager.h"

#include "engine/core/object.h"

#include <algorithm>
#include <cstdlib>

void RobotHealthBar::LateUpdate() {
    if (const engine::Object* r = robot.get()) {
        const glm::vec3 at = r->transform().position();
        transform().setPosition({at.x, at.y + offsetY, at.z});
    }
    const BasicGameManager* m = BasicGameManager::Instance();
    engine::Object* f = fill.get();
    if (!m || !f)
        return;
    const int span = std::abs(m->startScore - m->scoreToWinOrLose);
    const int health = (player == GamePlayer::P1 ? m->p1Score : m->p2Score) - m->scoreToWinOrLose;
    const float part =
        span > 0 ? std::clamp(float(std::abs(health)) / float(span), 0.0f, 1.0f) : 0.0f;
    f->transform().setLocalScale({part, 1.0f, 1.0f});
    // Scaling shrinks the fill about its centre, so it moves left by half the lost width: at part
    // 0.6 and width 1.4 that is -0.28.
    f->transform().setLocalPosition({-width * (1.0f - part) / 2.0f, 0.0f, 0.0f});
}
