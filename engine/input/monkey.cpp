/*
 * Each Step first moves or lifts the fingers already down, then starts at most one new finger, and
 * reports all of it as raw pointer events pushed into an InputSystem. Every random choice comes
 * from the one seeded generator, so the number and order of draws are part of the behaviour:
 * adding, dropping or swapping one changes the later touches of a seeded run. A finger stays in
 * the list from its Down until its Up, and ReleaseAll lifts those that are left.
 */
#include "engine/input/monkey.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kStartsPerSecond = 4.0f;
constexpr float kTapChance = 0.3f;
constexpr float kAimChance = 0.5f;
} // namespace

Monkey::Monkey(std::uint64_t seed, std::vector<ScreenRect> regions)
    : rng_(seed), regions_(std::move(regions)) {}

glm::vec2 Monkey::RandomPoint(int region) {
    const ScreenRect& r = regions_[static_cast<std::size_t>(region)];
    return {rng_.Range(r.min.x, r.max.x), rng_.Range(r.min.y, r.max.y)};
}

void Monkey::Step(InputSystem& input, float dt) {
    for (auto& f : fingers_) {
        f.age += dt;
        if (f.age >= f.life) {
            input.Push({f.id, PointerEvent::Up, f.position});
            continue;
        }
        if (f.tap)
            continue;
        const glm::vec2 to = f.target - f.position;
        const float step = f.speed * dt;
        const float left = glm::length(to);
        // Arrival snaps to the target, which also catches a distance of zero before the division
        // below.
        if (left <= step) {
            f.position = f.target;
            if (!f.aimed)
                f.target = RandomPoint(f.region);
        } else {
            f.position += to * (step / left);
        }
        input.Push({f.id, PointerEvent::Move, f.position});
    }
    // The same age test pushed the Up above, so a lifted finger leaves the list in that step and
    // gets no further Move.
    std::erase_if(fingers_, [](const Finger& f) { return f.age >= f.life; });

    if (regions_.empty() || fingersDown() >= kMaxFingers)
        return;
    // The rate becomes a chance per step: a dt of 0.05 gives 4 * 0.05 = 0.2, and it is capped at 1
    // from a dt of 0.25 up.
    if (rng_.Value() >= std::min(1.0f, kStartsPerSecond * dt))
        return;
    Finger f{};
    f.id = kFirstPointerId + next_id_;
    next_id_ = (next_id_ + 1) % 1000000;
    f.region = rng_.Index(static_cast<int>(regions_.size()));
    f.position = RandomPoint(f.region);
    f.target = RandomPoint(f.region);
    f.speed = rng_.Range(200.0f, 2000.0f);
    f.tap = rng_.Value() < kTapChance;
    f.life = f.tap ? rng_.Range(0.02f, 0.15f) : rng_.Range(0.1f, kMaxHoldSeconds);
    // A putt is made with one finger: an aimed finger has its region to itself.
    const auto holds = [&](int region, bool aimedOnly) {
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& g) {
            return g.region == region && (g.aimed || !aimedOnly);
        });
    };
    if (holds(f.region, true))
        return;
    if (aims_ && !holds(f.region, false)) {
        std::vector<MonkeyAim> aims = aims_();
        const ScreenRect& r = regions_[static_cast<std::size_t>(f.region)];
        std::erase_if(aims,
                      [&](const MonkeyAim& a) { return !a.anyRegion && !r.Contains(a.from); });
        if (!aims.empty() && rng_.Value() < kAimChance) {
            const MonkeyAim& a =
                aims[static_cast<std::size_t>(rng_.Index(static_cast<int>(aims.size())))];
            const float angle = rng_.Range(0.0f, 6.2831853f);
            // The square root scatters points evenly over the disc instead of crowding its middle:
            // a draw of 0.25 gives half the spread.
            const float reach = a.spread * std::sqrt(rng_.Value());
            f.position = a.from;
            f.target = a.toward + reach * glm::vec2(std::cos(angle), std::sin(angle));
            if (!a.anyRegion)
                f.target = glm::clamp(f.target, r.min, r.max);
            f.tap = false;
            f.aimed = true;
            // Life is stretched so the drag can arrive and hold: 600 pixels at 400 per second
            // needs at least 1.6 seconds.
            f.life = std::max(f.life, glm::length(f.target - f.position) / f.speed + 0.1f);
        }
    }
    // The draws above happen either way, so a refused point keeps the run repeatable.
    if (allowDown_ && !allowDown_(f.position))
        return;
    input.Push({f.id, PointerEvent::Down, f.position});
    fingers_.push_back(f);
}

void Monkey::ReleaseAll(InputSystem& input) {
    for (auto& f : fingers_)
        input.Push({f.id, PointerEvent::Up, f.position});
    fingers_.clear();
}

} // namespace engine
