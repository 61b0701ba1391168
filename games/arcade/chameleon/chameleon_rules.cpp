/*
 * Plain functions for points, turn results, zone choice and tongue shape; they keep no state, so a
 * result depends on the arguments alone.
 */
#include "games/arcade/chameleon/chameleon_rules.h"

#include <algorithm>
#include <cmath>

namespace chameleon {

int LickCount(int points) {
    return std::clamp(points, 1, kMaxLicks);
}

int AddPoints(int points, int score, int maxPoint) {
    // The inner max keeps the upper bound from falling below 0, since clamp needs its bounds in
    // order.
    return std::clamp(points + score, 0, std::max(0, maxPoint));
}

int ResetPoints(int maxPoint) {
    return std::min(kResetPoints, std::max(0, maxPoint));
}

Decision Decide(bool caught, int red, int blue) {
    if (!caught)
        return Decision::Undecided;
    if (red > 0)
        return blue <= 0 ? Decision::RedWins : Decision::Undecided;
    return Decision::RedLoses;
}

bool NeedsReset(bool caught, int red, int blue) {
    return !caught && red <= 0 && blue <= 0;
}

int ZoneOf(int authored, std::string_view name, int fallback) {
    if (authored >= 0 && authored < kZones)
        return authored;
    if (!name.empty()) {
        const int digit = name.back() - '0';
        if (digit >= 0 && digit < kZones)
            return digit;
    }
    return std::clamp(fallback, 0, kZones - 1);
}

float LickAngle(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    // Straight up is 90 degrees for atan2 and 0 here. A point up and to the right gives -45, one
    // up and to the left 45.
    return std::atan2(d.y, d.x) * kDegPerRad - 90.0f;
}

glm::vec3 Bend(glm::vec3 area, float lickAngle) {
    // Only x takes the side: a bend of (2, -1) at -45 degrees becomes (-2, -1).
    area.x = lickAngle >= 0.0f ? std::fabs(area.x) : -std::fabs(area.x);
    return area;
}

glm::vec3 Bezier(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    const float u = 1.0f - t;
    const glm::vec3 p =
        u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
    return {p.x, p.y, 0.0f};
}

float EyeAngle(glm::vec2 direction) {
    return std::atan2(direction.y, direction.x) * kDegPerRad - 90.0f;
}

} // namespace chameleon
