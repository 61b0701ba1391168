/*
 * Pure functions with no state of their own; the controller, the frogs and the bot call them for
 * scores, waits and return pads.
 */
#include "games/arcade/frogs/frogs_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frogs {

int InsectAward(Insect insect, bool falling) {
    const int value = insect == Insect::Dragonfly ? 3 : 1;
    return falling ? value - 1 : value;
}

int AddScore(int total, int delta) {
    // A loss at 0 stays at 0, so falls never build up a debt.
    return std::max(0, total + delta);
}

Decision Decide(int p1, int p2, int target) {
    if (p1 >= target)
        return Decision::P1;
    if (p2 >= target)
        return Decision::P2;
    return Decision::Open;
}

glm::vec2 BotWait(int level) {
    switch (level) {
    case 0:
        return {1.0f, 5.0f};
    case 1:
        return {1.0f, 4.0f};
    case 2:
        return {1.0f, 3.0f};
    default:
        return {0.0f, 0.0f};
    }
}

int PadForReturn(const std::vector<glm::vec2>& pads, glm::vec2 origin, float reach) {
    constexpr float kSame = 0.5f;
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const glm::vec2 d = pads[i] - origin;
        const float dist = std::hypot(d.x, d.y);
        if (dist < kSame)
            continue; // the start itself is taken
        // List order decides here, not distance. On the default pond with reach 15 and origin (0,
        // -7.6), pad 0 is the origin itself, pad 1 is 15.2 away in y and only noted as nearest,
        // and pad 2 is returned.
        if (std::fabs(d.x) <= reach && std::fabs(d.y) <= reach)
            return static_cast<int>(i);
        if (dist < best) {
            best = dist;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace frogs
