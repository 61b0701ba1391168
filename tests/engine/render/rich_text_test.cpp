/*
 * Checks the rich-text parser on fixed inputs and expected results. Markup goes into ParseRichText
 * and comes back as spans carrying text, colour, bold and size, which are compared with spans
 * built by a small helper. StripRichText is checked for visible text alone, and ParseColour for
 * the colour strings a tag may hold. The tests share no state, so they can run in any order.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};

// An empty colour or size means the span sets none of its own; it is not the same as black or
// zero.
RichSpan Span(std::string text, std::optional<glm::vec4> colour = std::nullopt, bool bold = false,
              std::optional<float> size = std::nullopt) {
    return {std::move(text), colour, bold, size};
}

TEST(RichText, ParsesTagsIntoSpans) {
    struct Case {
        const char* input;
        std::vector<RichSpan> spans;
    };
    const Case cases[] = {
        {"plain text", {Span("plain text")}},
        {"<color=#FF0000>red</color> rest", {Span("red", kRed), Span(" rest")}},
        {"<color=green>ShowBaseBanner</color>",
         {Span("ShowBaseBanner", glm::vec4(0, 128 / 255.0f, 0, 1))}},
        {"<color=\"#f00\">q</color>", {Span("q", kRed)}},
        {"<color=#ff000080>half</color>", {Span("half", glm::vec4(1, 0, 0, 128 / 255.0f))}},
        {"a<color=red>b<color=#0000ff>c</color>d</color>e",
         {Span("a"), Span("b", kRed), Span("c", glm::vec4(0, 0, 1, 1)), Span("d", kRed),
          Span("e")}},
        {"<b>bold</b> <size=20>big</size>",
         {Span("bold", {}, true), Span(" "), Span("big", {}, false, 20.0f)}},
        {"<b><color=red>x</color></b>", {Span("x", kRed, true)}},
        {"unclosed <color=red>tail", {Span("unclosed "), Span("tail", kRed)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ParseRichText(c.input), c.spans);
    }
}

TEST(RichText, AnythingThatIsNotAKnownTagStaysText) {
    const char* literal[] = {
        "a < b",
        "<i>italic</i>",
        "</color>stray",
        "<color=#12>bad</color>",
        "<color=notacolour>x",
        "<size=big>x",
        "<size=-3>x",
        "tail <",
        "<b>open",
        "x</b>",
    };
    // Joining the span texts hides where the parser split, so this checks which characters survive
    // and not how many spans carry them.
    for (const char* text : literal) {
        SCOPED_TRACE(text);
        std::string joined;
        for (const RichSpan& s : ParseRichText(text))
            joined += s.text;
        std::string expected = text;
        // Only a real <b> is consumed; everything else must survive verbatim.
        if (expected == "<b>open")
            expected = "open";
        EXPECT_EQ(joined, expected);
    }
    EXPECT_EQ(StripRichText("<color=yellow>ShowCollapBanner</color>"), "ShowCollapBanner");
}

TEST(RichText, ColourValues) {
    struct Case {
        const char* text;
        std::optional<glm::vec4> colour;
    };
    const Case cases[] = {
        {"#ffffff", glm::vec4(1)},
        {"#000", glm::vec4(0, 0, 0, 1)},
        {"#0000ff80", glm::vec4(0, 0, 1, 128 / 255.0f)},
        {"YELLOW", glm::vec4(1, 1, 0, 1)},
        {"#ggg", std::nullopt},
        {"#12345", std::nullopt},
        {"", std::nullopt},
        {"mauve", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = ParseColour(c.text);
        // Fatal on purpose: the loop below dereferences both optionals, which is valid once they
        // agree on holding a value.
        ASSERT_EQ(got.has_value(), c.colour.has_value());
        if (got) {
            // Compared with a tolerance because channels come from bytes: 0x80 gives 128 / 255,
            // about 0.502.
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR((*got)[i], (*c.colour)[i], 1e-3f);
        }
    }
}

} // namespace
} // namespace engine::gfx
