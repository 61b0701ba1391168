/*
 * Stores keys sorted by time and works out the value between them. AddKey keeps the order that the
 * binary searches in Sample rely on. Sample deals with an empty curve and with times outside the
 * keys first, then finds the two keys around the time and holds, blends or splines between them.
 */
#include "engine/anim/anim_curve.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

std::optional<Interpolation> InterpolationFromName(std::string_view name) {
    std::string n(name);
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "step" || n == "constant")
        return Interpolation::Step;
    if (n == "linear")
        return Interpolation::Linear;
    if (n == "cubic")
        return Interpolation::Cubic;
    return std::nullopt;
}

void AnimCurve::AddKey(float time, AnimValue value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const AnimKey& k) { return t < k.time; });
    keys_.insert(at, AnimKey{time, value});
}

AnimValue AnimCurve::Sample(float time, Interpolation interp) const {
    if (keys_.empty())
        return {};
    if (time <= keys_.front().time) {
        // Several keys at the start time: the last of them holds from there on.
        auto last = std::upper_bound(keys_.begin(), keys_.end(), keys_.front().time,
                                     [](float t, const AnimKey& k) { return t < k.time; });
        // With keys of value 1 and 5 both at time 0, a time of -1 gives 1 and a time of 0 gives 5.
        return time < keys_.front().time ? keys_.front().value : std::prev(last)->value;
    }
    if (time >= keys_.back().time)
        return keys_.back().value;

    // keys_[i - 1].time <= time < keys_[i].time
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const AnimKey& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin());
    const AnimKey& a = keys_[i - 1];
    const AnimKey& b = keys_[i];
    if (interp == Interpolation::Step)
        return a.value;

    // Above zero, since the search leaves a.time <= time < b.time, so keys sharing a time can't
    // cause a division by zero.
    const float h = b.time - a.time;
    const float s = (time - a.time) / h;
    AnimValue out{};
    if (interp == Interpolation::Linear) {
        for (int c = 0; c < 4; ++c)
            out[c] = a.value[c] + (b.value[c] - a.value[c]) * s;
        return out;
    }
    // Tangents from the neighbours (one-sided at the ends), scaled to the segment.
    auto tangent = [&](std::size_t k, int c) {
        // Slope across both neighbours: keys (0, 0), (1, 2) and (3, 3) give the middle one 3 / 3 =
        // 1. Neighbours at one shared time give 0.
        const std::size_t lo = k == 0 ? 0 : k - 1;
        const std::size_t hi = std::min(k + 1, keys_.size() - 1);
        const float dt = keys_[hi].time - keys_[lo].time;
        return dt > 0 ? (keys_[hi].value[c] - keys_[lo].value[c]) / dt : 0.0f;
    };
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0 only h00 is 1 and at s = 1 only h01 is, with the rest 0, so the curve meets both
    // keys.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    for (int c = 0; c < 4; ++c)
        out[c] = h00 * a.value[c] + h10 * h * tangent(i - 1, c) + h01 * b.value[c] +
                 h11 * h * tangent(i, c);
    return out;
}

} // namespace engine
