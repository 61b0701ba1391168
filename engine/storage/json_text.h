#pragma once
// JSON text from files that may be damaged or hostile: the nesting depth is
// checked by a streaming pass before any value is built, so a deeply nested
// file never makes the parse, a copy or a later dump recurse deeply. Include it
// only from .cpp files (it brings in nlohmann/json).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far above anything the game writes or authors (under ten levels).
inline constexpr int kJsonDepthLimit = 64;

// True when `text` is one valid JSON value nested at most `limit` deep;
// otherwise false with the reason in `error`.
bool CheckJsonText(std::string_view text, std::string& error, int limit = kJsonDepthLimit);

// The value of `text`, or nullopt with the reason (not JSON, or nested too deep).
template <class Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string& error,
                                  int limit = kJsonDepthLimit) {
    if (!CheckJsonText(text, error, limit))
        return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return j;
}

} // namespace engine
