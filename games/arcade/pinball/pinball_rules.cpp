/*
 * Stateless arithmetic for scoring, bumpers and the bot, called by the scene parts.
 */
#include "games/arcade/pinball/pinball_rules.h"

#include <algorithm>

namespace pinball {

GamePlayer ExitScorer(float y) {
    if (y >= kExitLine)
        return GamePlayer::P1;
    if (y <= -kExitLine)
        return GamePlayer::P2;
    return GamePlayer::None;
}

int Gain(int score, int add, int maxScore) {
    // std::clamp needs its upper bound not below its lower, hence the inner max.
    return std::clamp(score + add, 0, std::max(0, maxScore));
}

bool BumpersShown(int red, int blue) {
    return red > 1 || blue > 1;
}

int BotValue(int level) {
    return level + 5;
}

bool BotFires(int draw, int valueBot) {
    // Level 0 fires on 3 of 5 draws, level 1 on 4 of 6.
    return draw > 1 || valueBot == BotValue(2);
}

glm::vec2 BumperForce(glm::vec2 ball, glm::vec2 bumper) {
    return kBumperKick * (ball - bumper);
}

} // namespace pinball
