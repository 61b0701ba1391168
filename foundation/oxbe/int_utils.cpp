/*
 * Whole-number logarithms, rounding and clamping, computed in double where needed and brought back
 * through detail::ToInt. LogBase is also used by Float::log.
 */
#include "foundation/oxbe/int_utils.h"

#include "foundation/oxbe/detail/rounding.h"

#include "engine/log/log.h"

#include <cmath>
#include <limits>

namespace Oxbe {

namespace detail {
double LogBase(double value, double base) {
    // Base 1 would divide by log(1), which is 0; the negated test turns away zero, negative and
    // NaN bases together.
    if (base == 1.0 || !(base > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::log(value) / std::log(base);
}
} // namespace detail

int Int::log(int value, int base) {
    return detail::ToInt(detail::RoundHalfEven(detail::LogBase(value, base)));
}

int Int::log2(int value) {
    return detail::ToInt(detail::RoundHalfEven(std::log2(double(value))));
}

int Int::abs(int value) {
    if (value == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return value < 0 ? -value : value;
}

int Int::round(float value) {
    return detail::ToInt(detail::RoundHalfEven(value));
}

int Int::floor(float value) {
    return detail::ToInt(std::floor(double(value)));
}

int Int::floor(int value, int target) {
    if (target == 0) {
        engine::Log::Error("Oxbe.Int.floor: target 0; the value is kept");
        return value;
    }
    if (target == -1)
        return value; // every int is a multiple; avoids INT_MIN / -1
    // Integer division drops the fraction, so 7 by 3 gives 6 and -7 by 3 gives -6.
    return value / target * target;
}

int Int::clamp(int value, int min, int max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

} // namespace Oxbe
