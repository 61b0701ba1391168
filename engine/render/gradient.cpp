/*
 * Keeps colour keys and alpha keys as two separate lists and samples each on its own, so their
 * counts and times may differ. SetKeys fills both lists and leaves them non-empty, finite and
 * sorted by time; Evaluate depends on that when it hands them to Sample.
 */
#include "engine/render/gradient.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Needs a non-empty list sorted by time and a t that is not NaN; the member pointer picks the
// field to blend.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float t, Value Key::*v) {
    if (keys.size() == 1 || t <= keys.front().time)
        return keys.front().*v;
    if (t >= keys.back().time)
        return keys.back().*v;
    // The early returns leave t strictly between the first and last times, so hi is a real key
    // with another before it. Where keys share a time, lo is the last of them, which makes a hard
    // step.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const Key& k) { return x < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    const float f = span > 1e-7f ? (t - lo->time) / span : 1.0f;
    return (*lo).*v + ((*hi).*v - (*lo).*v) * f;
}

} // namespace

Gradient::Gradient() {
    SetKeys({}, {});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    const std::size_t before = colorKeys.size() + alphaKeys.size();
    std::erase_if(colorKeys, [](const GradientColorKey& k) {
        return !std::isfinite(k.time) || !std::isfinite(k.color.r) || !std::isfinite(k.color.g) ||
               !std::isfinite(k.color.b);
    });
    std::erase_if(alphaKeys, [](const GradientAlphaKey& k) {
        return !std::isfinite(k.time) || !std::isfinite(k.alpha);
    });
    if (colorKeys.size() + alphaKeys.size() != before)
        Log::Warning("Gradient: keys with a non-finite time or value were dropped");
    for (auto& k : colorKeys)
        k.time = std::clamp(k.time, 0.0f, 1.0f);
    for (auto& k : alphaKeys)
        k.time = std::clamp(k.time, 0.0f, 1.0f);
    // Stable, so keys with equal times keep the caller's order.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    if (colorKeys.empty())
        colorKeys.push_back({glm::vec3(1.0f), 0.0f});
    if (alphaKeys.empty())
        alphaKeys.push_back({1.0f, 0.0f});
    colour_ = std::move(colorKeys);
    alpha_ = std::move(alphaKeys);
}

glm::vec4 Gradient::Evaluate(float t) const {
    // std::clamp would let NaN through to Sample.
    if (!std::isfinite(t))
        t = 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return {Sample(colour_, t, &GradientColorKey::color),
            Sample(alpha_, t, &GradientAlphaKey::alpha)};
}

Gradient Gradient::Constant(glm::vec4 c) {
    Gradient g;
    g.SetKeys({{glm::vec3(c), 0.0f}}, {{c.a, 0.0f}});
    return g;
}

Gradient Gradient::Linear(glm::vec4 from, glm::vec4 to) {
    Gradient g;
    g.SetKeys({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
    return g;
}

} // namespace engine
