/*
 * Lays out text with made-up font metrics, so expected positions can be worked out by hand and no
 * font file is needed. LayoutText asks the TextMetrics object for widths, heights and glyph
 * coverage, and returns segments with text, font and origin that the tests compare. Covered are
 * wrapping, anchoring, scaling, best fit, mixed writing directions and font choice by script. A
 * last test checks the UTF-8 decoder that the fake metrics themselves rely on.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

// Monospace stand-in: every character is half an em wide; ascent 0.8 em, descent 0.2 em.
class FakeMetrics : public TextMetrics {
public:
    float Width(std::string_view utf8, const FontKey& font) override {
        // Counts code points and not bytes, so an Arabic letter of two bytes is as wide as a Latin
        // one. "abcd" at size 10 is 4 * 10 * 0.5 = 20 pixels.
        return static_cast<float>(DecodeUtf8(utf8).size()) * font.pixelSize * 0.5f;
    }
    glm::vec2 AscentDescent(const FontKey& font) override {
        // The two parts add up to one em, which makes a line at size 10 exactly 10 pixels high
        // with its baseline 8 below the top.
        return glm::vec2(0.8f, 0.2f) * float(font.pixelSize);
    }
    bool Provides(char32_t cp, FontScript script, bool) override {
        // The star is refused for every script but Symbol, which forces the layout to switch fonts
        // for it. All other characters are available everywhere, so their script is decided by the
        // layout and not by coverage.
        if (cp == U'★')
            return script == FontScript::Symbol;
        return true;
    }
};

TextStyle Style(float size, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextStyle s;
    s.size = size;
    s.anchor = anchor;
    return s;
}

// Keeps the order in which the layout stores segments; the direction test relies on that being
// left to right on screen.
std::vector<std::string> Texts(const TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& s : l.segments)
        out.push_back(s.text);
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndNewlines) {
    FakeMetrics m;
    struct Case {
        const char* text;
        float width;
        int lines;
        std::vector<std::string> segments;
    };
    // Size 10: 5 pixels per character.
    const Case cases[] = {
        {"aaa bbb ccc", 40, 2, {"aaa bbb", "ccc"}}, // 35 fits, 55 does not
        {"aaa bbb ccc", 0, 1, {"aaa bbb ccc"}},     // unbounded
        {"aaa\nbbb", 100, 2, {"aaa", "bbb"}},
        {"aaa\n\nbbb", 100, 3, {"aaa", "bbb"}},
        {"toolongword x", 20, 2, {"toolongword", "x"}}, // an overlong word overflows its own line
        {"", 100, 1, {}},
    };
    // Line count and segments are checked separately because an empty line has no segment:
    // "aaa\n\nbbb" has three lines but two segments, and the empty string has one line and none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout l = LayoutText(c.text, Style(10), {c.width, 100}, 1, m);
        EXPECT_EQ(l.lineCount, c.lines);
        EXPECT_EQ(Texts(l), c.segments);
    }
    // Wrapped lines drop the break's spaces; lines stack by line height.
    TextLayout l = LayoutText("aaa bbb ccc", Style(10), {40, 100}, 1, m);
    ASSERT_EQ(l.segments.size(), 2u);
    EXPECT_FLOAT_EQ(l.segments[1].origin.x, 0);
    EXPECT_FLOAT_EQ(l.segments[1].origin.y - l.segments[0].origin.y, 10);
    // The block is as wide as its widest line without the break's space: "aaa bbb" is 7 * 5 = 35,
    // while "ccc" is 15.
    EXPECT_FLOAT_EQ(l.size.x, 35);
}

TEST(TextLayout, AnchorsPlaceTheBlockInTheBox) {
    FakeMetrics m;
    // "abcd" at size 10: 20 x 10 in a 100 x 50 box; baseline 8 below the line top.
    struct Case {
        TextAnchor anchor;
        glm::vec2 origin;
    };
    // Free space is 80 across and 40 down. Centring gives x = 80 / 2 = 40 and y = 40 / 2 + 8 = 28;
    // the lower right corner gives x = 80 and y = 40 + 8 = 48.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 8}},      {TextAnchor::UpperCenter, {40, 8}},
        {TextAnchor::UpperRight, {80, 8}},    {TextAnchor::MiddleLeft, {0, 28}},
        {TextAnchor::MiddleCenter, {40, 28}}, {TextAnchor::MiddleRight, {80, 28}},
        {TextAnchor::LowerLeft, {0, 48}},     {TextAnchor::LowerCenter, {40, 48}},
        {TextAnchor::LowerRight, {80, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextLayout l = LayoutText("abcd", Style(10, c.anchor), {100, 50}, 1, m);
        ASSERT_EQ(l.segments.size(), 1u);
        EXPECT_FLOAT_EQ(l.segments[0].origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(l.segments[0].origin.y, c.origin.y);
    }
}

TEST(TextLayout, ScaleAndRichSizesReachTheFont) {
    FakeMetrics m;
    TextLayout l = LayoutText("a<size=20>b</size><b>c</b>", Style(10), {0, 0}, 2, m);
    ASSERT_EQ(l.segments.size(), 3u);
    // The scale of 2 applies to the style size and to sizes set by tags alike: 10 becomes 20 and
    // 20 becomes 40.
    EXPECT_EQ(l.segments[0].font.pixelSize, 20);
    EXPECT_EQ(l.segments[1].font.pixelSize, 40);
    EXPECT_TRUE(l.segments[2].font.bold);
    // Baselines line up across sizes.
    EXPECT_FLOAT_EQ(l.segments[0].origin.y, l.segments[1].origin.y);
    TextStyle plain = Style(10);
    // With rich text off the tags are ordinary characters and must come back in the segment.
    plain.richText = false;
    EXPECT_EQ(Texts(LayoutText("<b>x</b>", plain, {0, 0}, 1, m)),
              std::vector<std::string>{"<b>x</b>"});
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    FakeMetrics m;
    TextStyle s = Style(40);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 40;
    // At size 16 a character is 8 pixels wide, so the text breaks into two lines and needs 32
    // pixels of height in a 30-pixel box. The search must therefore settle below 16.
    const glm::vec2 box{100, 30};
    TextLayout l = LayoutText("one two three four", s, box, 1, m);
    EXPECT_TRUE(l.fits);
    EXPECT_GE(l.fontSize, 8);
    EXPECT_LT(l.fontSize, 40);
    TextStyle bigger = s;
    bigger.bestFit = false;
    // One size up must fail in the same box, which shows that the result is the largest fit and
    // not merely some fit.
    bigger.size = l.fontSize + 1;
    EXPECT_FALSE(LayoutText("one two three four", bigger, box, 1, m).fits);

    // Nothing fits: the minimum size, reported as not fitting.
    TextLayout tiny = LayoutText("one two three four", s, {10, 5}, 1, m);
    // Even at the minimum of 8, one line is 8 pixels high and the box is 5, so the search has no
    // fitting size to return.
    EXPECT_FLOAT_EQ(tiny.fontSize, 8);
    EXPECT_FALSE(tiny.fits);
}

TEST(TextLayout, RightToLeftRunsAndNumbersAreOrderedForDisplay) {
    FakeMetrics m;
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> leftToRight;
    };
    // The first word sets the direction of the whole line: starting with Latin puts Arabic on the
    // right, starting with Arabic puts Latin on the left. Each segment keeps its characters in
    // reading order, so the space in "مرحبا " stays at the end of the string although the run is
    // displayed right to left.
    const Case cases[] = {
        {"Latin then Arabic", "abc مرحبا", {"abc ", "مرحبا"}},
        {"Arabic then Latin", "مرحبا abc", {"abc", "مرحبا "}},
        {"two Arabic words are one run", "مرحبا بكم", {"مرحبا بكم"}},
        {"number between Arabic words", "العدد 123 مرحبا", {"مرحبا", "123", "العدد "}},
        // A number after Arabic joins its right-to-left run: shown "go 12 عربي now".
        {"Arabic and a number inside a Latin sentence",
         "go عربي 12 now",
         {"go ", "12", "عربي ", " now"}},
        {"Latin number stays with Latin", "go 12 عربي", {"go 12 ", "عربي"}},
        {"coloured Arabic words",
         "<color=#ff0000>مرحبا</color> <color=#0000ff>بكم</color>",
         {"بكم", "مرحبا"}},
        {"Hindi stays left to right", "खेल में", {"खेल में"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout l = LayoutText(c.text, Style(10), {0, 0}, 1, m);
        EXPECT_EQ(Texts(l), c.leftToRight);
        // Neighbours must not overlap, but a gap is allowed: the space between the two coloured
        // words has no segment of its own. The small slack absorbs float rounding.
        for (std::size_t i = 1; i < l.segments.size(); ++i)
            EXPECT_GE(l.segments[i].origin.x,
                      l.segments[i - 1].origin.x + l.segments[i - 1].width - 1e-3f);
    }
}

TEST(TextLayout, FontsFollowTheScript) {
    FakeMetrics m;
    TextLayout l = LayoutText("a مرحبا ١٢ क ★", Style(10), {0, 0}, 1, m);
    // Returns a pointer into the layout's own segments, so it is valid only while l is alive and
    // unchanged.
    auto find = [&](const std::string& text) -> const TextSegment* {
        for (const auto& s : l.segments)
            if (s.text.find(text) != std::string::npos)
                return &s;
        return nullptr;
    };
    // All four lookups must succeed first, since the checks below dereference the results
    // directly.
    ASSERT_TRUE(find("مرحبا") && find("١٢") && find("क") && find("★"));
    EXPECT_EQ(find("مرحبا")->font.script, FontScript::Arabic);
    EXPECT_TRUE(find("مرحبا")->font.rtl);
    EXPECT_EQ(find("١٢")->font.script, FontScript::Arabic);
    EXPECT_FALSE(find("١٢")->font.rtl); // digits read left to right even in Arabic
    EXPECT_EQ(find("क")->font.script, FontScript::Devanagari);
    EXPECT_EQ(find("★")->font.script, FontScript::Symbol);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string cps;
    };
    // Bytes that cannot form a character are replaced one by one: the overlong pair gives two
    // replacement characters and the encoded surrogate gives three. The last input is split into
    // two literals because a hex escape would otherwise take the following "a" as another digit.
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xE0\xA4\x95", U"\u0915"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},                     // truncated
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\xFF"
         "a",
         U"\uFFFDa"},
    };
    // Encoding the result and decoding it again must change nothing, so replacement characters
    // have to survive the round trip as well.
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.cps);
        std::string back;
        for (char32_t cp : DecodeUtf8(c.bytes))
            AppendUtf8(back, cp);
        EXPECT_EQ(DecodeUtf8(back), c.cps);
    }
}

} // namespace
} // namespace engine::gfx
