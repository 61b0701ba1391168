#pragma once
// A key-framed curve of 1 to 4 channels over time.
#include "engine/anim/anim_bindings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Step holds each key's value until the next key; Cubic is a Catmull-Rom style
// Hermite spline through the keys.
enum class Interpolation { Step, Linear, Cubic };

std::optional<Interpolation> InterpolationFromName(std::string_view name);

struct AnimKey {
    float time = 0;
    AnimValue value{};
};

class AnimCurve {
public:
    Interpolation interpolation = Interpolation::Linear;

    // Keeps keys in time order; a key at the time of an earlier one goes after it,
    // which makes an instant jump.
    void AddKey(float time, AnimValue value);
    const std::vector<AnimKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // Holds the first value before the first key and the last after the last; zeros
    // for an empty curve.
    AnimValue Sample(float time) const { return Sample(time, interpolation); }
    // With another interpolation (stepped properties ignore the curve's own).
    AnimValue Sample(float time, Interpolation interp) const;

private:
    std::vector<AnimKey> keys_;
};

} // namespace engine
