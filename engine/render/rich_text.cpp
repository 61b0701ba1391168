/*
 * A single left-to-right scan turns tagged text into a flat list of styled spans. Plain text
 * collects in a buffer; an accepted tag first flushes that buffer under the style in force and
 * only then changes the style, so a span never mixes two styles. Colour tags go through
 * ParseColour, which can also be called alone. StripRichText runs the same scan and keeps only the
 * text, so both agree on what counts as a tag.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::gfx {
namespace {

struct Named {
    const char* name;
    unsigned rgba;
};
// The colour names rich text accepts.
constexpr Named kNames[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

// Gives -1 for a non-hex character, on which ParseColour rejects the whole value.
int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Removes one matching pair of quotes. The length check stops a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Each style has its own stack or counter, so tags may overlap without nesting: closing bold
// inside a colour that was opened after it leaves the colour in force.
struct State {
    std::vector<glm::vec4> colours;
    int bold = 0;
    std::vector<float> sizes;
};

} // namespace

std::optional<glm::vec4> ParseColour(std::string_view v) {
    v = Unquote(v);
    if (v.empty())
        return std::nullopt;
    if (v.front() == '#') {
        v.remove_prefix(1);
        std::vector<int> d;
        for (char c : v) {
            int h = Hex(c);
            if (h < 0)
                return std::nullopt;
            d.push_back(h);
        }
        glm::vec4 out(1.0f);
        if (d.size() == 3 || d.size() == 4) {
            // Multiplying by 17 doubles the digit: f gives 255 and 8 gives 136, the same as ff and
            // 88. With three digits alpha keeps the 1 set above.
            for (std::size_t i = 0; i < d.size(); ++i)
                out[static_cast<int>(i)] = d[i] * 17 / 255.0f;
            return out;
        }
        if (d.size() == 6 || d.size() == 8) {
            for (std::size_t i = 0; i < d.size() / 2; ++i)
                out[static_cast<int>(i)] = (d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
            return out;
        }
        return std::nullopt;
    }
    std::string lower(v);
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const Named& n : kNames) {
        if (lower == n.name) {
            // Red sits in the top byte and alpha in the lowest: 0xffa500ff unpacks to 255, 165, 0,
            // 255 before the division.
            return glm::vec4((n.rgba >> 24) & 255, (n.rgba >> 16) & 255, (n.rgba >> 8) & 255,
                             n.rgba & 255) /
                   255.0f;
        }
    }
    return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    State st;
    std::string current;
    auto flush = [&] {
        if (current.empty())
            return;
        RichSpan s;
        s.text = std::move(current);
        current.clear();
        if (!st.colours.empty())
            s.colour = st.colours.back();
        s.bold = st.bold > 0;
        if (!st.sizes.empty())
            s.size = st.sizes.back();
        // Style changes that cancel out leave no seam: if bold opens and closes with nothing
        // between, the text on both sides joins into one span.
        if (!spans.empty() && spans.back().colour == s.colour && spans.back().bold == s.bold &&
            spans.back().size == s.size) {
            spans.back().text += s.text;
        } else {
            spans.push_back(std::move(s));
        }
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            current += text[i++];
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // With no closing bracket left, no further tag is possible, so the rest is plain text.
        if (close == std::string_view::npos) {
            current += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        // A tag changes the style, so what came before it is one span.
        auto apply = [&](auto&& fn) {
            flush();
            fn();
        };
        if (tag == "b") {
            apply([&] { ++st.bold; });
        } else if (tag == "/b") {
            if (st.bold > 0)
                apply([&] { --st.bold; });
            else
                handled = false;
        } else if (tag == "/color") {
            if (!st.colours.empty())
                apply([&] { st.colours.pop_back(); });
            else
                handled = false;
        } else if (tag == "/size") {
            if (!st.sizes.empty())
                apply([&] { st.sizes.pop_back(); });
            else
                handled = false;
        } else if (tag.starts_with("color=")) {
            auto c = ParseColour(tag.substr(6));
            if (c)
                apply([&] { st.colours.push_back(*c); });
            else
                handled = false;
        } else if (tag.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            float size = 0;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The whole value must be consumed, so "12px" is refused. from_chars also accepts
            // "inf" and "nan", which isfinite turns away. Sizes above 1000 are capped, not
            // refused.
            if (ec == std::errc() && ptr == v.data() + v.size() && std::isfinite(size) && size > 0)
                apply([&] { st.sizes.push_back(std::min(size, 1000.0f)); });
            else
                handled = false;
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the bracket itself becomes text and the scan resumes right after it, so a real
            // tag inside the rejected stretch still counts: "<<b>" gives a literal bracket and
            // then turns bold on.
            current += '<';
            ++i;
        }
    }
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichSpan& s : ParseRichText(text))
        out += s.text;
    return out;
}

} // namespace engine::gfx
