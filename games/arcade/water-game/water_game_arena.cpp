/*
 * Works out where a ball stands relative to a tank's pumps, middle line and centre, and turns that
 * into the push of one press. SetUp reads the placed points once and stores the spans, and the
 * queries then test a ball's world position. PumpPush keeps no state: its caller fills the input
 * from those queries. After a point moves or rangeToPump changes, SetUp must run again, because
 * the outside distance uses the stored spans.
 */
#include "games/arcade/water-game/water_game_arena.h"

#include "engine/core/object.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp(float v, float limit) {
    return std::clamp(v, -limit, limit);
}

} // namespace

// With a lift of 200, a ball 2 units outside the span gets 100; one 0.5 outside would get 400 and
// is capped at maxUp. Ruling out a zero distance first also protects the division.
glm::vec2 PumpPush(const PumpPushInput& in) {
    // The sideways part grows with the distance until its cap: at traction 100 and cap 140, 0.5
    // units give 50 and 2 units give 140.
    const float side = Clamp((in.ballX - in.pumpX) * in.traction, in.maxTraction);
    // Outside the span the lift fades with the distance; inside it is whole.
    const float up = in.inside || in.outside <= 0.0f ? Clamp(in.forceUp, in.maxUp)
                                                     : Clamp(in.forceUp / in.outside, in.maxUp);
    // Red: away from the pump above the middle, towards it below. Blue's tank is
    // turned, so its world "over the middle" is its half next to the pumps.
    float x = 0.0f;
    if (!in.blue)
        x = in.inside || in.overMid ? side : -side;
    else
        x = in.inside || in.overMid ? -side : side;
    return {x, in.blue ? -up : up};
}

// ---- set-up ------------------------------------------------------------------

void WaterGame_Arena::SetUp() {
    const float r = rangeToPump;
    const float l = PumpX(WaterGame_Manager::Side::Left);
    const float rr = PumpX(WaterGame_Manager::Side::Right);
    const bool blue = gamePlayer == GamePlayer::P2;
    // For blue the sign swaps each pair, so its "left" bound is the larger x.
    const float s = blue ? -1.0f : 1.0f;
    maxLeftPumpOfLeftPumpPoint = l - s * r;
    maxRightPumpOfLeftPumpPoint = l + s * r;
    maxLeftPumpOfRightPumpPoint = rr - s * r;
    maxRightPumpOfRightPumpPoint = rr + s * r;
    const float c = CenterPoint.get() ? CenterPoint.get()->transform().position().x : 0.0f;
    maxLeftPumpOfCenterPoint = c - s * kCenterHalfSpan;
    maxRightPumpOfCenterPoint = c + s * kCenterHalfSpan;
}

// ---- queries -----------------------------------------------------------------

float WaterGame_Arena::PumpX(WaterGame_Manager::Side side) const {
    const engine::Object* p =
        (side == WaterGame_Manager::Side::Left ? LeftPumpPoint : RightPumpPoint).get();
    return p ? p->transform().position().x : 0.0f;
}

float WaterGame_Arena::GetRangeOutSideOfBall(float x, WaterGame_Manager::Side side) const {
    const bool left = side == WaterGame_Manager::Side::Left;
    const float a = left ? maxLeftPumpOfLeftPumpPoint : maxLeftPumpOfRightPumpPoint;
    const float b = left ? maxRightPumpOfLeftPumpPoint : maxRightPumpOfRightPumpPoint;
    // Blue's bounds are stored larger first, so they are ordered before comparing.
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (x < lo)
        return lo - x;
    if (x > hi)
        return x - hi;
    return 0.0f;
}

bool WaterGame_Arena::GetBallInPumpRange(float x, WaterGame_Manager::Side side) const {
    const engine::Object* p =
        (side == WaterGame_Manager::Side::Left ? LeftPumpPoint : RightPumpPoint).get();
    // PumpX answers 0 without a pump, so the null test stops balls near x = 0 from counting as in
    // range.
    return p && std::abs(x - PumpX(side)) <= rangeToPump;
}

bool WaterGame_Arena::IsOverMidPoint(float y) const {
    const engine::Object* m = MidPoint.get();
    return m && y >= m->transform().position().y;
}

bool WaterGame_Arena::GetBlueBallInCenterRange(float x) const {
    const float lo = std::min(maxLeftPumpOfCenterPoint, maxRightPumpOfCenterPoint);
    const float hi = std::max(maxLeftPumpOfCenterPoint, maxRightPumpOfCenterPoint);
    return CenterPoint.get() && x >= lo && x <= hi;
}
