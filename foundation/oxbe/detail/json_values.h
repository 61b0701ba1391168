#pragma once
// JSON conversions shared by the save records' .cpp files (not for headers that
// others include: it brings in nlohmann/json).
#include "engine/storage/json_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace Oxbe::detail {

using Json = nlohmann::ordered_json;

// The float's shortest text as a double, so 0.1f is written "0.1".
inline Json FloatValue(float f) {
    if (!std::isfinite(f))
        return Json(nullptr);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return Json(std::strtod(buf, nullptr));
}

inline std::optional<float> ReadFloat(const Json& j) {
    if (j.is_null())
        return std::numeric_limits<float>::quiet_NaN(); // written for NaN
    if (!j.is_number())
        return std::nullopt;
    return static_cast<float>(j.get<double>());
}

// A whole number in [lo, hi]; a float member with a whole value is accepted too.
inline std::optional<std::int64_t> ReadWhole(const Json& j, std::int64_t lo, std::int64_t hi) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi))
            return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < lo || v > hi)
            return std::nullopt;
        return v;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) || d != std::floor(d))
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// Compact text; bytes that are not UTF-8 become U+FFFD instead of failing the save.
inline std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses a whole text; nullopt with a reason when it is not JSON.
inline std::optional<Json> Parse(std::string_view text, std::string& error) {
    return engine::ParseJsonText<Json>(text, error);
}

} // namespace Oxbe::detail
