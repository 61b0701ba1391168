#pragma once
// Whole-number helpers. Rounding is half to even; conversions of values outside
// the int range give the smallest int.
#include <cstdint>

namespace Oxbe {

class Int {
public:
    static int log(int value, int base);
    static int log2(int value);
    // The smallest int has no positive counterpart; it gives the largest int.
    static int abs(int value);
    static int round(float value);
    static int floor(float value);
    static int toInt(std::uint8_t value) { return value; }
    // Toward zero to a multiple of target; a target of 0 is logged and gives value.
    static int floor(int value, int target);
    static int clamp(int value, int min, int max);
};

} // namespace Oxbe
