#pragma once
// Rounding and int conversion shared by the number utilities.
#include <climits>
#include <cmath>

namespace Oxbe::detail {

// To the nearest whole number, halves to the even neighbour, whatever the FPU mode.
inline double RoundHalfEven(double v) {
    if (!std::isfinite(v))
        return v;
    double r = std::round(v); // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5)
        r = 2.0 * std::round(v / 2.0);
    return r;
}

// Truncation toward zero; values outside the int range (and NaN) give INT_MIN,
// as the hardware conversion does.
inline int ToInt(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(v);
}

// The runtime's logarithm to a base: NaN for the bases 0 and 1 and below.
double LogBase(double value, double base);

} // namespace Oxbe::detail
