/*
 * Keeps keys sorted by time and finite, which lets insertion and evaluation use binary search. The
 * constructor and AddKey both uphold this order, and keys of equal time stay in the order they
 * were added.
 */
#include "engine/render/animation_curve.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    const std::size_t before = keys.size();
    // Must run before the sort: a NaN time would break the strict ordering that the comparison
    // needs.
    std::erase_if(
        keys, [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
    if (keys.size() != before)
        Log::Warning("AnimationCurve: keys with a non-finite time or value were dropped");
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v}, {t1, v}});
}

int AnimationCurve::AddKey(float time, float value) {
    if (!std::isfinite(time) || !std::isfinite(value)) {
        Log::Warning("AnimationCurve: a key with a non-finite time or value was refused");
        return -1;
    }
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    at = keys_.insert(at, {time, value});
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty())
        return 0;
    // NaN and both infinities evaluate as the first key.
    if (!std::isfinite(t))
        t = keys_.front().time;
    if (keys_.size() == 1 || t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // Here t lies strictly between the first and last times, so hi is neither begin nor end and hi
    // - 1 is valid.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    // With keys (0, 0) and (2, 10), t = 0.5 gives f = 0.25 and a result of 2.5. A span too small
    // to divide by takes the later key's value.
    const float f = span > 1e-7f ? (t - lo->time) / span : 1.0f;
    return lo->value + (hi->value - lo->value) * f;
}

} // namespace engine
