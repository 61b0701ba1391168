#include "engine/input/monkey.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kStartsPerSecond = 4.0f;
constexpr float kTapChance = 0.3f;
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
        if (left <= step) {
            f.position = f.target;
            f.target = RandomPoint(f.region);
        } else {
            f.position += to * (step / left);
        }
        input.Push({f.id, PointerEvent::Move, f.position});
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.age >= f.life; });

    if (regions_.empty() || fingersDown() >= kMaxFingers)
        return;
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
