/*
 * Stateless arithmetic on real numbers: interpolation, clamping, powers, logarithms, snapping to
 * multiples and splitting into digits. No call depends on an earlier one. The int pow and log2
 * round half to even through the detail helpers, and log uses the same detail::LogBase as the
 * integer logarithms.
 */
#include "foundation/oxbe/float_utils.h"

#include "foundation/oxbe/detail/rounding.h"

#include <cmath>
#include <limits>

namespace Oxbe {

double Float::Lerp(const engine::Component*, double a, double b, float t) {
    // NaN fails this test too; the negated comparison below is what sends it to 1.
    if (t < 0.0f)
        t = 0.0f;
    else if (!(t <= 1.0f))
        t = 1.0f;
    return t * b + (1.0 - t) * a;
}

float Float::distance(float from, float to) {
    float d = to - from;
    return std::sqrt(d * d);
}

float Float::pow(float value, int p) {
    return static_cast<float>(std::pow(double(value), p));
}

int Float::pow(float value, float pow) {
    return detail::ToInt(detail::RoundHalfEven(std::pow(double(value), double(pow))));
}

float Float::sqrt(float value) {
    return std::sqrt(value);
}

float Float::ceil(float value) {
    return std::ceil(value);
}

float Float::log(float value, int base) {
    return static_cast<float>(detail::LogBase(value, base));
}

// The result is a whole number held in a float: 6 has a logarithm near 2.58 and gives 3.
float Float::log2(float value) {
    return static_cast<float>(detail::RoundHalfEven(std::log2(double(value))));
}

float Float::clamp(float value, float min, float max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Float::floor(float value, float target) {
    // fmod keeps the sign of value, so the result moves toward zero: 7 by 3 gives 6, -7 by 3 gives
    // -6.
    float r = std::fmod(value, target);
    return value / target * target - r;
}

float Float::toFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // The limits are tested in double, before the cast, because casting an out-of-range double to
    // float is undefined. NaN fails both tests and stays NaN.
    if (value < -kMax)
        return -std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float Float::roundTo(float value, float round) {
    if (round == 0.0f)
        return value;
    float r = std::fmod(value, round);
    float down = value / round * round - r;
    return r != 0.0f ? down + round : down;
}

int Float::roundTo(int value, int round) {
    if (round == 0)
        return value;
    if (round == -1)
        return value; // every int is a multiple; avoids INT_MIN / -1
    int r = value - value / round * round;
    return r != 0 ? value - r + round : value - r;
}

std::vector<double> Float::GetDigits(double source) {
    std::vector<double> digits;
    if (!std::isfinite(source))
        return digits;
    source = std::floor(std::fabs(source));
    double f = 1.0;
    // For 305, f grows to 100 and the loop below takes 3, 0 and 5.
    while (f * 10.0 <= source)
        f *= 10.0;
    // Each step takes the leading digit off, rounded down.
    for (; f >= 1.0; f /= 10.0) {
        double d = std::floor(source / f);
        digits.push_back(d);
        source -= d * f;
    }
    return digits;
}

} // namespace Oxbe
