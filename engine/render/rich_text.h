#pragma once
// Rich text tags used by log lines and interface texts: <color=#RRGGBB>..</color>
// (also #RGB, #RRGGBBAA and colour names), <b>..</b> and <size=N>..</size>.
// Anything else that looks like a tag is kept as plain text.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

struct RichSpan {
    std::string text;
    std::optional<glm::vec4> colour;
    bool bold = false;
    std::optional<float> size; // absolute font size from <size=N>
    bool operator==(const RichSpan&) const = default;
};

std::vector<RichSpan> ParseRichText(std::string_view text);
// The text without its tags.
std::string StripRichText(std::string_view text);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow", ...).
std::optional<glm::vec4> ParseColour(std::string_view value);

} // namespace engine::gfx
