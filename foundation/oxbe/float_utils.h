#pragma once
// Real-number helpers. Rounding is half to even.
#include "engine/core/fwd.h"

#include <vector>

namespace Oxbe {

class Float {
public:
    static float abs(float value) { return value > 0 ? value : -value; }
    // t is clamped to [0, 1] (NaN counts as 1); the behaviour is not used.
    static double Lerp(const engine::Component* behaviour, double a, double b, float t);
    static float distance(float from, float to);
    static float pow(float value, int p);
    static int pow(float value, float pow);
    static float sqrt(float value);
    static float ceil(float value);
    static float log(float value, int base);
    static float log2(float value);
    static float clamp(float value, float min, float max);
    // value minus its remainder by target (sign of value).
    static float floor(float value, float target);
    static float toFloat(double value);
    // Up to the next multiple of round (value itself when round is 0).
    static float roundTo(float value, float round);
    static int roundTo(int value, int round);
    // The decimal digits of the whole part of |source|, most significant first
    // (one 0 for values below 1); empty for NaN and infinities.
    static std::vector<double> GetDigits(double source);
};

} // namespace Oxbe
