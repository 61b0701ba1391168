#pragma once
// Text helpers: composite formatting, rich-text colour tags, hex and money texts.
#include "foundation/oxbe/currency_formatter.h"

#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Oxbe {

class String {
public:
    // "{0}", "{1}" ... replaced by the arguments; "{{" and "}}" stand for braces.
    // A placeholder without an argument is logged and left as it stands.
    static std::string format(std::string_view input, std::string_view result);
    static std::string format(std::string_view input, const std::vector<std::string>& result);

    // "<color=#rrggbbaa>text</color>"; float channels are scaled by 255, halves to even.
    static std::string color(std::string_view stringInput, const glm::vec4& color);
    static std::string color(std::string_view value, const glm::u8vec4& color);
    static std::string color(std::string_view value, std::string_view color);

    // Lower-case hex, at least two digits, followed by result.
    static std::string toHex(int value, std::string_view result);
    // 0-9 give "00".."09", 10-15 give "a".."f"; doubleZero changes nothing.
    static std::string getHexString(int value, bool doubleZero);

    static std::string endline(std::string_view value);
    static std::string insertBefore(std::string_view value, std::string_view insertor);
    static std::string insertAfter(std::string_view value, std::string_view insertor);
    static std::string insert(std::string_view value, std::string_view before,
                              std::string_view after);

    // Whole amounts below 1000 as they are; larger ones as "<whole>.<three digits>"
    // of the matching unit and its suffix ("1.500K", "2.345M"); a whole unit reads
    // ".0" ("1.0K"). Amounts past the largest rule use the largest one.
    static std::string toCurrency(double value, const std::vector<CurrencyFormatter>& formats);
    // The amount passes through a float first, as the money values do.
    static std::string toCurrency(int value, const std::vector<CurrencyFormatter>& formats);
};

} // namespace Oxbe
