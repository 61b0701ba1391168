/*
 * Pure functions that turn swipes, positions and random draws into the values the ball, keeper and
 * bot act on; they keep no state, so equal inputs give equal results.
 */
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include <cmath>

namespace penalty_kicks {

float QuantiseKick(float horizontal) {
    if (horizontal > 35.0f)
        return 50.0f;
    if (horizontal >= 10.0f)
        return 20.0f;
    if (horizontal < -35.0f)
        return -50.0f;
    if (horizontal <= -10.0f)
        return -20.0f;
    return horizontal;
}

bool IsGoal(glm::vec2 position) {
    return position.y >= kGoalLineY && std::abs(position.x) <= kGoalHalfWidth;
}

int KeeperSwipe(float beganX, float upX) {
    // Start minus end: a swipe from x 3 to -2 gives 5, hence -1.
    const float d = beganX - upX;
    if (d >= 5.0f)
        return -1;
    if (d <= -5.0f)
        return 1;
    return 0;
}

float ValueBot(int level) {
    return 6.0f - static_cast<float>(level);
}

Range BotKickRange(float valueBot, int keeperSlot) {
    if (keeperSlot > 0)
        return {-valueBot / 2.0f, 0.0f};
    if (keeperSlot < 0)
        return {0.0f, valueBot / 2.0f};
    // valueBot 6 draws 2..3 and 4 gives exactly 2; times 10, both quantise to 20.
    return {2.0f, valueBot / 2.0f};
}

Dive BotDive(float draw, float ballX, int randomSlot) {
    if (draw > 4.0f)
        return {false, randomSlot};
    if (ballX >= 5.0f)
        return {false, 1};
    if (ballX <= -5.0f)
        return {false, -1};
    return {};
}

} // namespace penalty_kicks
