/*
 * Computes easing curves from closed formulas and translates between curves and their names.
 * Evaluate settles the end points first, then picks a formula; many InOut curves come from their
 * In curve through InOut, and the bounce curves all reuse OutBounce. Names are looked up by
 * position in kNames, so that table must keep the order of the Ease enumerators.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// About 2.595. The larger factor is for the InOut form, whose halves are each scaled down by two.
constexpr float kBackInOut = kBack * 1.525f;
// The sine's argument advances by 10 * t, and a full turn takes 3 of those units: 3 / 10 = 0.3.
constexpr float kElastic = 2.0f * kPi / 3.0f;      // period 0.3
// Here it advances by 20 * t, so a turn of 4.5 units takes 0.225 of the whole time, or 0.45 of one
// half.
constexpr float kElasticInOut = 2.0f * kPi / 4.5f; // period 0.45

// clang-format off
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// clang-format on

float OutBounce(float t) {
    // Four parabolas of the same steepness, joined where they touch 1. n equals d * d, so the
    // first reaches n / (d * d) = 1 at t = 1 / d.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        // Centres the parabola between 1 / d and 2 / d. At either edge t is 0.5 / d off centre,
        // which gives 0.25 + 0.75 = 1, so it meets its neighbours without a jump.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    // At t = 1 this is 0.125 / d off centre: 0.015625 + 0.984375 = 1.
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Point-symmetric InOut built from an In curve.
template <class F> float InOut(float t, F in) {
    // With a square curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875;
    // the two mirror each other around 0.5.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// Both sides of a name comparison go through this: "ease_Out-Quad" becomes "outquad". The casts to
// unsigned char are required, as the character functions are undefined for negative values.
std::string Normalised(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || std::isspace(static_cast<unsigned char>(c)))
            continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // A bare "ease" is left alone rather than reduced to an empty key.
    if (out.size() > 4 && out.compare(0, 4, "ease") == 0)
        out.erase(0, 4);
    return out;
}

} // namespace

// The ends are settled before the switch because some formulas miss them: InExpo at 0 would give
// 2^-10, about 0.001.
float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f))
        return 0.0f; // also NaN
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return Pow(t, 2);
    case Ease::OutQuad:
        // Out curves are the In curve turned around: t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        return 1.0f - Pow(1.0f - t, 2);
    case Ease::InOutQuad:
        return InOut(t, [](float x) { return Pow(x, 2); });
    case Ease::InCubic:
        return Pow(t, 3);
    case Ease::OutCubic:
        return 1.0f - Pow(1.0f - t, 3);
    case Ease::InOutCubic:
        return InOut(t, [](float x) { return Pow(x, 3); });
    case Ease::InQuart:
        return Pow(t, 4);
    case Ease::OutQuart:
        return 1.0f - Pow(1.0f - t, 4);
    case Ease::InOutQuart:
        return InOut(t, [](float x) { return Pow(x, 4); });
    case Ease::InQuint:
        return Pow(t, 5);
    case Ease::OutQuint:
        return 1.0f - Pow(1.0f - t, 5);
    case Ease::InOutQuint:
        return InOut(t, [](float x) { return Pow(x, 5); });
    case Ease::InExpo:
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        // Both halves give 0.5 at the middle: 2^0 / 2 on the left and (2 - 2^0) / 2 on the right.
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - Pow(t - 1.0f, 2));
    case Ease::InOutCirc:
        // The max keeps a tiny negative rounding error out of the square root, which would give
        // NaN.
        return InOut(t, [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
    case Ease::InBack:
        // Dips below 0 before rising: t = 0.5 gives about -0.088. OutBack mirrors this and passes
        // 1.
        return (kBack + 1.0f) * Pow(t, 3) - kBack * Pow(t, 2);
    case Ease::OutBack:
        return 1.0f + (kBack + 1.0f) * Pow(t - 1.0f, 3) + kBack * Pow(t - 1.0f, 2);
    case Ease::InOutBack:
        return InOut(
            t, [](float x) { return (kBackInOut + 1.0f) * Pow(x, 3) - kBackInOut * Pow(x, 2); });
    case Ease::InElastic:
        // The offset 10.75 makes the curve land on 1: at t = 1 the sine is at minus a quarter
        // turn, so -1 * -1 = 1.
        return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
        return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
        // At t = 0.5 the sine is -1 in both branches, so they meet at 0.5.
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) *
                            std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                              2.0f
                        : (std::exp2(-20.0f * t + 10.0f) *
                           std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                  2.0f +
                              1.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value outside the enumerators, which then acts as Linear; EaseName treats
    // such values alike.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    const std::string key = Normalised(name);
    // Input made only of ignored characters, such as "--", ends up here.
    if (key.empty())
        return std::nullopt;
    for (int i = 0; i < kEaseCount; ++i) {
        if (Normalised(kNames[static_cast<std::size_t>(i)]) == key)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    if (i < 0 || i >= kEaseCount)
        return "Linear";
    return kNames[static_cast<std::size_t>(i)];
}

} // namespace engine
