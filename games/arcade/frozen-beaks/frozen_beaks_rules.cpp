/*
 * Computes the duel's decisions from the arguments alone, with no stored state. FacingAngle gives
 * the target that TurnToward approaches step by step, and NearCorner supplies one of the flags
 * that make Rebound turn back instead of mirroring.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_rules.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace frozen_beaks {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

PinguinoState OnStickDown(PinguinoState s) {
    return s == PinguinoState::Flying ? PinguinoState::Idle : s;
}

PinguinoState OnStickUp(PinguinoState s, glm::vec2 stick) {
    const bool still = stick.x == 0.0f && stick.y == 0.0f;
    if (still && s != PinguinoState::MovingToStarting)
        s = PinguinoState::Idle;
    if (s == PinguinoState::Walking)
        s = still ? PinguinoState::Idle : PinguinoState::Flying;
    return s;
}

float FacingAngle(glm::vec2 dir, bool red) {
    return red ? std::atan2(-dir.x, dir.y) * kDegreesPerRadian
               : std::atan2(dir.x, -dir.y) * kDegreesPerRadian;
}

float TurnToward(float current, float target, float maxStep) {
    // From 350 to 10 the raw difference is -340, which wraps to +20. With a maxStep of 15 the
    // result is 365: the angle is not brought back under 360.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    if (std::abs(delta) <= maxStep)
        return current + delta;
    return current + (delta > 0 ? maxStep : -maxStep);
}

bool NearCorner(glm::vec2 p, const RinkLimits& l, float r) {
    const bool right = p.x > l.maxX - r, left = p.x < l.minX + r;
    const bool top = p.y > l.maxY - r, bottom = p.y < l.minY + r;
    return (right || left) && (top || bottom);
}

glm::vec2 Rebound(glm::vec2 u, glm::vec2 normal, glm::vec2 facing, bool nearCorner, bool zAtZero) {
    const float nl = glm::length(normal);
    // A normal of -u sends u straight back. Otherwise u (0.6, 0.8) against the normal (-1, 0)
    // mirrors to r (-0.6, 0.8).
    const glm::vec2 n = (nearCorner || zAtZero || nl < 1e-5f) ? -u : normal / nl;
    const glm::vec2 r = u - 2.0f * glm::dot(u, n) * n;
    float a = 0.0f;
    const float lens = std::sqrt(glm::dot(u, u) * glm::dot(r, r));
    if (lens >= 1e-15f)
        a = std::acos(std::clamp(glm::dot(u, r) / lens, -1.0f, 1.0f));
    // acos gives the size of the turn but not its side; a negative cross product means clockwise.
    if (u.x * r.y - u.y * r.x < 0.0f)
        a = -a;
    const float c = std::cos(a), s = std::sin(a);
    glm::vec2 out{facing.x * c - facing.y * s, facing.x * s + facing.y * c};
    const float len = glm::length(out);
    return len > 1e-5f ? out / len : r;
}

int FishPerTick(int timeInGame) {
    if (timeInGame <= 25)
        return 1;
    return timeInGame <= 60 ? 2 : 3;
}

int HalfwayCount(int maxScore) {
    return maxScore / 2;
}

} // namespace frozen_beaks
