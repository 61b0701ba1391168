/*
 * Draws text with a real offscreen renderer, reads the pixels back and reasons about which columns
 * hold ink. Text passes through layout, shaping and a cache of runs before reaching the target,
 * and the tests observe it through CacheStats, Measure, Layout and Bake as well as through pixels.
 * InkColumns and Extent reduce an image to the leftmost and rightmost inked column of one colour
 * channel, so tests compare positions and not exact glyph shapes. A frame is cleared to black
 * before drawing, because leftover ink would count as new text.
 */
#include "engine/render/text.h"

#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using testing::ColourNear;
using testing::Offscreen;
using testing::Probe;

// Column indices relative to the left of the searched box; -1 in both means no ink was found.
struct InkSpan {
    int left = -1, right = -1;
};

// Columns of a logical box holding pixels brighter than `level` in the given channel.
std::vector<bool> InkColumns(const Image& img, const Renderer& r, Rect box, int channel = 0,
                             float level = 0.5f) {
    // Logical y points up and image rows run down, so the box's top edge, y + h, gives the first
    // row and its bottom edge the last. This makes a the upper left corner and b the lower right
    // one in output pixels.
    glm::vec2 a = r.LogicalToOutput({box.x, box.y + box.h}),
              b = r.LogicalToOutput({box.x + box.w, box.y});
    std::vector<bool> cols;
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        bool ink = false;
        // Stops at the first bright pixel, as one is enough to mark the column.
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y) && !ink; ++y)
            ink = img.At(x, y)[channel] > level;
        cols.push_back(ink);
    }
    return cols;
}

// Gaps inside the text are ignored. Tests use left >= 0 to ask whether anything was drawn.
InkSpan Extent(const std::vector<bool>& cols) {
    InkSpan s;
    for (int i = 0; i < static_cast<int>(cols.size()); ++i)
        if (cols[i]) {
            if (s.left < 0)
                s.left = i;
            s.right = i;
        }
    return s;
}

class TextTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the renderer and
    // its fonts without checking again.
    void SetUp() override {
        renderer = Offscreen(400, 200, {400, 200});
        ASSERT_TRUE(renderer);
        ASSERT_TRUE(renderer->Text().Ready());
        style.size = 40;
        style.anchor = TextAnchor::MiddleCenter;
    }
    std::unique_ptr<Renderer> renderer;
    TextStyle style;
};

TEST_F(TextTest, SecondDrawComesFromTheCache) {
    TextRenderer& text = renderer->Text();
    renderer->Clear({0, 0, 0, 1});
    text.Draw("Player <color=#ff0000>1</color> wins", {0, 0, 400, 200}, style);
    TextCacheStats first = text.CacheStats();
    EXPECT_GE(first.misses, 2u); // two colour runs
    renderer->Clear({0, 0, 0, 1});
    // Changing the colour between two otherwise equal draws shows that it is not part of the cache
    // key: the second draw must add hits but no misses and no entries.
    style.colour = {0, 1, 0, 1}; // colour does not change the cached runs
    text.Draw("Player <color=#ff0000>1</color> wins", {0, 0, 400, 200}, style);
    TextCacheStats second = text.CacheStats();
    EXPECT_EQ(second.misses, first.misses);
    EXPECT_GE(second.hits, first.hits + 2);
    EXPECT_EQ(second.entries, first.entries);
    // The new colour still reached the screen.
    std::vector<bool> green = InkColumns(renderer->ReadPixels(), *renderer, {0, 0, 400, 200}, 1);
    // Channel 1 is used because the new style colour is pure green, which a stale red or black
    // result would not show.
    EXPECT_GE(Extent(green).left, 0);
}

TEST(TextCache, EvictsLeastRecentlyUsedBeyondItsCap) {
    RendererOptions o;
    o.logicalSize = {400, 200};
    o.textCacheEntries = 2;
    auto r = Renderer::CreateOffscreen(400, 200, o);
    ASSERT_TRUE(r);
    TextStyle s;
    r->Clear({0, 0, 0, 1});
    // With room for two runs, "three" pushes out "one", and the second "one" then misses and
    // pushes out "two". That makes four misses and two evictions, and leaves "three" and "one" in
    // the cache.
    for (const char* t : {"one", "two", "three", "one"})
        r->Text().Draw(t, {0, 0, 400, 200}, s);
    TextCacheStats st = r->Text().CacheStats();
    EXPECT_EQ(st.entries, 2u);
    EXPECT_EQ(st.evictions, 2u);
    EXPECT_EQ(st.misses, 4u); // "one" was evicted before its second use
    // An evicted run draws again when asked.
    r->Clear({0, 0, 0, 1});
    r->Text().Draw("two", {0, 0, 400, 200}, s);
    EXPECT_GE(Extent(InkColumns(r->ReadPixels(), *r, {0, 0, 400, 200})).left, 0);
}

TEST_F(TextTest, ArabicIsLaidOutRightToLeft) {
    TextRenderer& text = renderer->Text();
    // Two coloured words: the first one read (red) must sit on the right.
    renderer->Clear({0, 0, 0, 1});
    text.Draw("<color=#ff0000>مرحبا</color> <color=#0000ff>بكم</color>", {0, 0, 400, 200}, style);
    Image img = renderer->ReadPixels();
    InkSpan red = Extent(InkColumns(img, *renderer, {0, 0, 400, 200}, 0));
    InkSpan blue = Extent(InkColumns(img, *renderer, {0, 0, 400, 200}, 2));
    ASSERT_GE(red.left, 0);
    ASSERT_GE(blue.left, 0);
    // Compares red's left edge with blue's right edge, so the words must be fully apart and not
    // just shifted.
    EXPECT_GT(red.left, blue.right);

    // Within one shaped run: the long first word ends up on the right, so the
    // widest gap (the space) is left of the centre.
    renderer->Clear({0, 0, 0, 1});
    text.Draw("مرحبا و", {0, 0, 400, 200}, style);
    std::vector<bool> cols = InkColumns(renderer->ReadPixels(), *renderer, {0, 0, 400, 200});
    InkSpan all = Extent(cols);
    int bestStart = -1, bestLen = 0;
    // Walks the inked range and measures each run of empty columns. The gaps between letters are
    // narrower than the space between the words, so the longest run marks where the words
    // separate.
    for (int i = all.left; i <= all.right;) {
        if (cols[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j <= all.right && !cols[j])
            ++j;
        // Strictly greater, so the leftmost of equally wide gaps is kept.
        if (j - i > bestLen)
            bestLen = j - i, bestStart = i;
        i = j;
    }
    ASSERT_GT(bestLen, 0);
    // The five-letter word is read first and belongs on the right, with the single letter on the
    // left. The gap's middle therefore falls left of the middle of all the ink; left-to-right
    // order would put it on the right.
    EXPECT_LT(bestStart + bestLen / 2, (all.left + all.right) / 2);
}

TEST_F(TextTest, ShapingJoinsArabicAndFormsDevanagariConjuncts) {
    TextRenderer& text = renderer->Text();
    // Without shaping, letters would be placed one by one in isolated form and the width
    // comparisons below would mean nothing.
    ASSERT_TRUE(text.HasShaping());
    // Joined beh forms are narrower than three isolated ones.
    float joined = text.Measure("ببب", style).x;
    float isolated = text.Measure("ب", style).x;
    // Unjoined letters would measure about three times the single one, so the factor 0.85 demands
    // a clear saving and not a rounding difference.
    EXPECT_LT(joined, 3 * isolated * 0.85f);
    // ka + virama + ssa shape into one conjunct, narrower than the parts side by side.
    float conjunct = text.Measure("क्ष", style).x;
    float parts = text.Measure("क", style).x + text.Measure("ष", style).x;
    EXPECT_LT(conjunct, parts * 0.9f);
    // Vietnamese stacks diacritics: every character has a glyph.
    EXPECT_EQ(text.MissingGlyphs("Chào mừng đến với trò chơi, Tiếng Việt"), 0);
    EXPECT_EQ(text.MissingGlyphs("中文"), 2); // no CJK font is configured
}

TEST_F(TextTest, MeasureWrapsAndBestFitShrinks) {
    TextRenderer& text = renderer->Text();
    glm::vec2 one = text.Measure("alpha beta gamma", style);
    glm::vec2 wrapped = text.Measure("alpha beta gamma", style, one.x * 0.6f);
    // Wrapping at 60% of the single-line width forces at least one break. The extra pixel allows
    // for rounding in the measured width.
    EXPECT_LT(wrapped.x, one.x * 0.6f + 1);
    EXPECT_GT(wrapped.y, one.y * 1.5f);

    TextStyle fit = style;
    fit.bestFit = true;
    fit.minSize = 8;
    fit.maxSize = 200;
    TextLayout l = text.Layout("alpha beta gamma", fit, {300, 60});
    EXPECT_TRUE(l.fits);
    // Landing strictly between both limits shows that a size was searched for and not simply taken
    // from minSize or maxSize.
    EXPECT_LT(l.fontSize, 200);
    EXPECT_GT(l.fontSize, 8);
}

TEST_F(TextTest, BakedTextKeepsItsColours) {
    TextRenderer& text = renderer->Text();
    // Green applies to the untagged "GG", while the tag turns "RR" red, so both colour sources end
    // up in one texture.
    style.colour = {0, 1, 0, 1};
    BakedText baked = text.Bake("<color=#ff0000>RR</color>GG", style, {}, 1);
    ASSERT_TRUE(renderer->IsValid(baked.texture));
    EXPECT_GT(baked.pixelSize.x, 40);
    EXPECT_EQ(renderer->TextureSize(baked.texture), baked.pixelSize);
    BakedText again = text.Bake("<color=#ff0000>RR</color>GG", style, {}, 1);
    // The same request must return the same texture and not build a second one.
    EXPECT_EQ(again.texture, baked.texture);

    // Draw the baked texture and find red ink left of green ink.
    renderer->Clear({0, 0, 0, 1});
    const float w = static_cast<float>(baked.pixelSize.x),
                h = static_cast<float>(baked.pixelSize.y);
    // The quad is drawn at the texture's own size. Texture v is 1 at logical y = 0 and 0 at the
    // top, because the image's first row is its top row while logical y points up.
    const Vertex2D quad[] = {{{0, 0}, {1, 1, 1, 1}, {0, 1}},
                             {{w, 0}, {1, 1, 1, 1}, {1, 1}},
                             {{w, h}, {1, 1, 1, 1}, {1, 0}},
                             {{0, h}, {1, 1, 1, 1}, {0, 0}}};
    const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(quad, idx, baked.texture);
    Image img = renderer->ReadPixels();
    InkSpan red = Extent(InkColumns(img, *renderer, {0, 0, w, h}, 0));
    InkSpan green = Extent(InkColumns(img, *renderer, {0, 0, w, h}, 1));
    ASSERT_GE(red.left, 0);
    ASSERT_GE(green.left, 0);
    // All red ink must end before green begins, which fails if the image is mirrored or one colour
    // covers the whole text.
    EXPECT_LT(red.right, green.left);
}

TEST(TextFonts, MissingFontFallsBackWithOneLogLine) {
    // Set up before the renderer exists so that messages from font loading are captured too.
    LogCapture log;
    RendererOptions o;
    o.logicalSize = {400, 200};
    o.fonts.latinRegular = "/nonexistent/NotoSans-Regular.ttf";
    auto r = Renderer::CreateOffscreen(400, 200, o);
    ASSERT_TRUE(r);
    TextStyle s;
    s.size = 40;
    r->Clear({0, 0, 0, 1});
    r->Text().Draw("Fallback", {0, 0, 400, 200}, s);
    r->Text().Draw("Fallback again", {0, 0, 400, 100}, s);
    // Exactly one warning after two draws with different strings: the missing font is reported
    // once and not for every run or frame.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Font missing: /nonexistent/NotoSans-Regular.ttf"));
    EXPECT_GE(Extent(InkColumns(r->ReadPixels(), *r, {0, 0, 400, 200})).left, 0);
    EXPECT_EQ(r->Text().MissingGlyphs("Fallback"), 0);

    // No usable font at all: text is off, with an error, and drawing is harmless.
    FontPaths none;
    // Every path is replaced, the fallbacks included; leaving one usable would let text work and
    // hide the case under test.
    for (std::string* p :
         {&none.latinRegular, &none.latinBold, &none.arabicRegular, &none.arabicBold,
          &none.devanagariRegular, &none.devanagariBold, &none.fallbackRegular, &none.fallbackBold})
        *p = "/nonexistent/font.ttf";
    o.fonts = none;
    auto bare = Renderer::CreateOffscreen(100, 100, o);
    // Losing all fonts must not stop the renderer itself from being created; only its text part
    // reports that it is not ready.
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->Text().Ready());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no font could be loaded"));
    bare->Text().Draw("nothing", {0, 0, 100, 100}, s);
    // Callers that size a box from the result get zero width and height and not an error.
    EXPECT_EQ(bare->Text().Measure("nothing", s), glm::vec2(0.0f));
}

TEST_F(TextTest, OddInputDrawsWithoutHarm) {
    TextRenderer& text = renderer->Text();
    renderer->Clear({0, 0, 0, 1});
    text.Draw("bad \xC3 utf8 \xFF here", {0, 0, 400, 200}, style);
    text.Draw("<color=#zzzzzz>tag</color><size=99999>", {0, 0, 400, 200}, style);
    // NaN as the box position makes every ordered comparison on x false, so bounds checks that
    // rely on comparing cannot sort it out on their own.
    text.Draw("x", {NAN, 0, 400, 200}, style);
    text.Draw("", {0, 0, 400, 200}, style);
    TextStyle odd = style;
    odd.size = -5;
    odd.lineSpacing = NAN;
    text.Draw("negative size", {0, 0, 400, 200}, odd);
    // The draws share one cleared frame, so ink here shows that odd input did not leave the
    // renderer unable to produce text.
    EXPECT_GE(Extent(InkColumns(renderer->ReadPixels(), *renderer, {0, 0, 400, 200})).left, 0);
}

} // namespace
} // namespace engine::gfx
