/*
 * Builds display strings from caller text, colours and numbers, without keeping state between
 * calls. The colour overloads turn channels into hex through toHex and meet in one tag builder,
 * while the money path picks a unit from a list of rules and splits the amount into whole units
 * and thousandths. Unusable input is logged and answered with a fallback text instead of an
 * exception.
 */
#include "foundation/oxbe/string_utils.h"

#include "foundation/oxbe/detail/rounding.h"

#include "engine/log/log.h"

#include <cmath>
#include <cstdio>

namespace Oxbe {
namespace {

std::string Whole(double v) {
    // The largest finite double prints 309 digits without a fraction, so 512 bytes hold any finite
    // value with its sign.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string Tag(std::string_view text, std::string_view hex) {
    return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
}

} // namespace

std::string String::format(std::string_view input, std::string_view result) {
    return format(input, std::vector<std::string>{std::string(result)});
}

std::string String::format(std::string_view input, const std::vector<std::string>& result) {
    std::string out;
    out.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        char c = input[i];
        // Doubled braces are consumed before placeholders are looked for, so "{{0}}" comes out as
        // "{0}" and is not replaced. A lone closing brace falls through and is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < input.size() && input[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = input.find('}', i);
        std::size_t index = 0;
        // Requires at least one character between the braces, so "{}" counts as a placeholder
        // without an argument.
        bool digits = close != std::string_view::npos && close > i + 1;
        for (std::size_t k = i + 1; digits && k < close; ++k) {
            // The limit on index is tested before the next digit is added, so a very long number
            // is rejected instead of overflowing.
            if (input[k] < '0' || input[k] > '9' || index > 100000)
                digits = false;
            else
                index = index * 10 + static_cast<std::size_t>(input[k] - '0');
        }
        // Only the opening brace is copied here and the scan resumes right after it. The rest of
        // the placeholder then passes through as plain text, and a later valid placeholder is
        // still replaced.
        if (!digits || index >= result.size()) {
            engine::Log::Warning("Oxbe.String.format: no argument for a placeholder in \"" +
                                 std::string(input) + "\"");
            out += c;
            continue;
        }
        // The argument is appended without being scanned, so braces inside it are not expanded.
        // Moving i to the closing brace lets the loop step past the whole placeholder.
        out += result[index];
        i = close;
    }
    return out;
}

std::string String::color(std::string_view stringInput, const glm::vec4& color) {
    std::string hex;
    // Channels are emitted in r, g, b, a order. A channel of 0.5 scales to 127.5, rounds to the
    // even 128 and gives "80"; values from 0 to 1 take exactly two digits each.
    for (int i = 0; i < 4; ++i)
        hex += toHex(detail::ToInt(detail::RoundHalfEven(double(color[i]) * 255.0)), "");
    return Tag(stringInput, hex);
}

std::string String::color(std::string_view value, const glm::u8vec4& color) {
    std::string hex;
    for (int i = 0; i < 4; ++i)
        hex += toHex(color[i], "");
    return Tag(value, hex);
}

std::string String::color(std::string_view value, std::string_view color) {
    return Tag(value, color);
}

std::string String::toHex(int value, std::string_view result) {
    char buf[16];
    // Two digits is a minimum width, not a limit: 10 gives "0a" and 256 gives "100". A negative
    // value prints as its unsigned bit pattern, eight digits for a 32-bit int.
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(value));
    return buf + std::string(result);
}

std::string String::getHexString(int value, bool) {
    if (value >= 0 && value <= 9)
        return "0" + std::to_string(value);
    if (value >= 10 && value <= 15)
        return std::string(1, static_cast<char>('a' + value - 10));
    engine::Log::Warning("Oxbe.String.getHexString: " + std::to_string(value) +
                         " is not one hex digit");
    return "";
}

std::string String::endline(std::string_view value) {
    return std::string(value) + "\n";
}

std::string String::insertBefore(std::string_view value, std::string_view insertor) {
    return std::string(insertor) + std::string(value);
}

std::string String::insertAfter(std::string_view value, std::string_view insertor) {
    return std::string(value) + std::string(insertor);
}

std::string String::insert(std::string_view value, std::string_view before,
                           std::string_view after) {
    return std::string(before) + std::string(value) + std::string(after);
}

// With the standard rules, 2345678 picks the rule with maxValue 1000000000, so the unit is
// 1000000, the whole part 2 and the rest 345678. That holds 345 thousandths of the unit, giving
// "2.345M". The digits are cut off, not rounded, so 1999999 reads "1.999M".
std::string String::toCurrency(double value, const std::vector<CurrencyFormatter>& formats) {
    if (!std::isfinite(value)) {
        engine::Log::Warning("Oxbe.String.toCurrency: the amount is not a number; 0 shown");
        return "0";
    }
    value = std::round(value); // halves away from zero
    // Rounding comes first, so 999.5 already counts as 1000 and gets a unit. Negative amounts also
    // leave here, as plain whole numbers.
    if (!(value >= 1000.0))
        return Whole(value);
    const CurrencyFormatter* pick = nullptr;
    // Looks for the smallest limit strictly above the amount, so the list needs no sorting and
    // exactly 1000000 moves on to the next rule. Of equal limits the first one wins.
    for (const auto& f : formats)
        if (f.maxValue > value && (!pick || f.maxValue < pick->maxValue))
            pick = &f;
    // Past the largest rule the largest one still gives a readable text.
    if (!pick)
        for (const auto& f : formats)
            if (!pick || f.maxValue > pick->maxValue)
                pick = &f;
    // An empty list leaves pick null; a limit that is zero, negative or NaN cannot give a unit to
    // divide by.
    if (!pick || !(pick->maxValue > 0)) {
        engine::Log::Warning("Oxbe.String.toCurrency: no usable format");
        return Whole(value);
    }
    // A rule's limit is a thousand of its units, which keeps the whole part below 1000. Only the
    // largest-rule fallback exceeds that: 5000000000000 reads "5000.0B" with the standard rules.
    double unit = pick->maxValue / 1000.0;
    double whole = std::floor(value / unit);
    // A tiny limit can make the quotient infinite or a thousandth of the unit underflow to zero,
    // and the divisions below need both to be usable.
    if (!std::isfinite(whole) || !(unit / 1000.0 > 0)) {
        engine::Log::Warning("Oxbe.String.toCurrency: the format's unit is too small; plain text");
        return Whole(value);
    }
    double rest = value - whole * unit;
    double thousandths = std::floor(rest / (unit / 1000.0));
    std::string part = "0";
    // Zero padding keeps the place value: 1005 reads "1.005K", not "1.5K".
    if (thousandths > 0) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(thousandths));
        part = buf;
    }
    return Whole(whole) + "." + part + pick->output;
}

std::string String::toCurrency(int value, const std::vector<CurrencyFormatter>& formats) {
    // A float holds 24 significant bits, so larger amounts may shift slightly: 16777217 becomes
    // 16777216.
    return toCurrency(static_cast<double>(static_cast<float>(value)), formats);
}

const std::vector<CurrencyFormatter>& CurrencyFormatter::Standard() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<CurrencyFormatter> standard = {
        {1000, " "}, {1000000, "K"}, {1000000000, "M"}, {1000000000000, "B"}};
    return standard;
}

} // namespace Oxbe
