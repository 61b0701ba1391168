#pragma once
// Text layout independent of any font library: rich spans split into runs by
// script (Latin, Arabic right-to-left, Devanagari), wrapped into a box, ordered
// for display (a simplified bidirectional algorithm: Arabic and Latin runs and
// numbers on one line), aligned by anchor and optionally shrunk to fit.
// Units are raster pixels; the box's top-left is the origin and y grows down.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    float size = 36;        // em size in the drawing space's units
    glm::vec4 colour{1.0f}; // <color> tags replace the rgb, alpha multiplies
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false; // largest size in minSize..maxSize that fits the box
    float minSize = 10;
    float maxSize = 72;
    float lineSpacing = 1.0f;
    float outlineWidth = 0; // 0 = none
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f}; // zero = no shadow; y up
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.5f};
};

enum class FontScript : std::uint8_t { Latin, Arabic, Devanagari, Symbol };

struct FontKey {
    FontScript script = FontScript::Latin;
    bool bold = false;
    bool rtl = false;
    int pixelSize = 16;
    bool operator==(const FontKey&) const = default;
};

// What layout needs from a font library (the SDL_ttf backend, or a fake in tests).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Shaped advance width of a run in pixels.
    virtual float Width(std::string_view utf8, const FontKey& font) = 0;
    // Ascent and descent in pixels, both positive.
    virtual glm::vec2 AscentDescent(const FontKey& font) = 0;
    virtual bool Provides(char32_t codepoint, FontScript script, bool bold) = 0;
};

struct TextSegment {
    std::string text; // logical order; the font shapes it in its direction
    FontKey font;
    glm::vec2 origin{0.0f}; // left end of the baseline
    float width = 0;
    std::optional<glm::vec4> colour;
    int line = 0;
    int level = 0; // bidi embedding level: odd = right-to-left
};

struct TextLayout {
    std::vector<TextSegment> segments; // visual order within each line, left to right
    glm::vec2 size{0.0f};              // extent of the text
    glm::vec2 offset{0.0f};            // top-left of that extent within the box
    int lineCount = 0;
    float fontSize = 0; // style size used (the best-fit result)
    bool fits = true;
};

// `scale`: raster pixels per style unit. `box`: raster pixels; a zero width means
// unbounded (no wrapping).
TextLayout LayoutText(std::string_view text, const TextStyle& style, glm::vec2 box, float scale,
                      TextMetrics& metrics);

// UTF-8 decoding; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
FontScript ScriptOf(char32_t cp); // Latin for anything not Arabic or Devanagari

} // namespace engine::gfx
