#pragma once
// A rule for short money texts: amounts below maxValue get the suffix output.
#include <string>
#include <vector>

namespace Oxbe {

struct CurrencyFormatter {
    double maxValue = 0;
    std::string output;

    // (1000, " "), (1e6, "K"), (1e9, "M"), (1e12, "B"), built once.
    static const std::vector<CurrencyFormatter>& Standard();
};

} // namespace Oxbe
