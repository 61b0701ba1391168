/*
 * Checks the pixel blending routines and the scan that sorts rows of pixels into runs. The
 * blending tests work out each channel with plain integer sums and demand exact equality, so a
 * change in rounding fails them. BlendOver is proved first and then serves as the reference for
 * BlendOverAlpha. The scan tests check the runs, the total of copied pixels and the effect of
 * rescanning part of an image.
 */
#include "engine/render/composite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::gfx {
namespace {

// One channel of source over destination as SDL blends a blit.
std::uint32_t OverChannel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    // Adding 128 and folding the high byte back in divides by 255 with rounding, without a real
    // division. For s 200, d 100 and a 128 the sum is 38428, the fold gives 38578, and the shift
    // gives 150.
    const std::uint32_t v = s * a + d * (255 - a) + 128;
    return (v + (v >> 8)) >> 8;
}

// Each argument must fit in 8 bits, since a larger one would spill into the channel above.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

std::uint32_t Channel(std::uint32_t p, int shift) {
    return p >> shift & 0xFFu;
}

// Every alpha over every run length up to a few vector widths, so each lane
// and the scalar tail meet every value; channels differ so a swapped lane shows.
TEST(Composite, BlendAndFillMatchTheirPerChannelSums) {
    for (int n : {1, 3, 4, 5, 8, 13}) {
        SCOPED_TRACE("run of " + std::to_string(n));
        for (std::uint32_t a = 0; a < 256; ++a) {
            std::vector<std::uint32_t> src(n), dst(n), blended(n), filled(n);
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<std::uint32_t>(i) * 37u + a;
                src[i] = Argb(a, (k * 11) & 0xFF, (k * 29 + 7) & 0xFF, (k * 53 + 3) & 0xFF);
                dst[i] = Argb((k * 5) & 0xFF, (k * 17 + 1) & 0xFF, (k * 3) & 0xFF, ~k & 0xFF);
            }
            // Both routines write in place, so each gets a copy and dst keeps the original pixels
            // for the expected sums.
            blended = dst;
            filled = dst;
            BlendOver(src.data(), blended.data(), n);
            FillOver(filled.data(), n, src[0]);
            // Wrong pixels are counted, so a broken routine gives one message per alpha and not
            // one per pixel.
            int wrongBlend = 0, wrongFill = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint32_t s = src[i], d = dst[i];
                // The alpha channel is blended as if the source value were 255, which makes the
                // result at least as opaque as the destination, up to rounding.
                const std::uint32_t want = Argb(OverChannel(255, Channel(d, 24), a),
                                                OverChannel(Channel(s, 16), Channel(d, 16), a),
                                                OverChannel(Channel(s, 8), Channel(d, 8), a),
                                                OverChannel(s & 0xFF, d & 0xFF, a));
                wrongBlend += blended[i] != want;
                const std::uint32_t c = src[0];
                // A fill cuts off each product separately, so it can come out darker than a blend.
                // With source and destination both 255 and alpha 128 it gives 127 + 126 = 253,
                // where BlendOver gives 255.
                auto fill = [&](std::uint32_t sc, int shift) {
                    return (sc * a >> 8) + (Channel(d, shift) * (255 - a) >> 8);
                };
                // The two ends need their own cases because the shift divides by 256: at alpha 255
                // the general sum would turn 255 into 254, and at alpha 0 it would darken the
                // destination.
                const std::uint32_t wantFill =
                    a == 0     ? d
                    : a == 255 ? c
                               : Argb(fill(255, 24), fill(Channel(c, 16), 16),
                                      fill(Channel(c, 8), 8), fill(c & 0xFF, 0));
                wrongFill += filled[i] != wantFill;
            }
            EXPECT_EQ(wrongBlend, 0) << "alpha " << a;
            EXPECT_EQ(wrongFill, 0) << "alpha " << a;
        }
    }
}

// One colour under many alphas, past the length it is worked through in.
TEST(Composite, OneColourBlendsAsItsPixelsWould) {
    for (int n : {1, 7, 64, 65, 200}) {
        SCOPED_TRACE("run of " + std::to_string(n));
        std::vector<std::uint8_t> alpha(n);
        std::vector<std::uint32_t> src(n), dst(n);
        const std::uint32_t rgb = 0x3C91E2u;
        for (int i = 0; i < n; ++i) {
            // 41 is odd, so the alphas do not repeat within 256 pixels, and the longest run here
            // has 200.
            alpha[i] = static_cast<std::uint8_t>(i * 41 % 256);
            src[i] = static_cast<std::uint32_t>(alpha[i]) << 24 | rgb;
            // The unsigned product wraps around by definition. The shift leaves 24 scattered
            // colour bits under an opaque alpha.
            dst[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        }
        // The reference has to be made before BlendOverAlpha overwrites dst.
        std::vector<std::uint32_t> want = dst;
        BlendOver(src.data(), want.data(), n);
        BlendOverAlpha(alpha.data(), rgb, dst.data(), n);
        EXPECT_EQ(dst, want);
    }
}

// Rows by their alphas ('.' 0, '#' 255, 'o' between): transparent stretches are
// left out, long opaque ones copied, short ones of either kind blended.
TEST(Composite, RowsSplitIntoCopyBlendAndSkippedRuns) {
    struct Case {
        const char* row;
        std::vector<PixelRun> runs;
    };
    // Run ends are exclusive. A gap of three clear pixels is absorbed into the blended run 10 to
    // 14, while a gap of ten splits the row. Three opaque pixels between blended ones are too few
    // for a copy of their own.
    const Case cases[] = {
        {"................", {}},
        {"################", {{0, 16, true}}},
        {"...oo##########..", {{3, 5, false}, {5, 15, true}}},
        {"##########....................##########", {{0, 10, true}, {30, 40, true}}},
        {"oooo###ooo", {{0, 10, false}}},
        {"##########...o##########", {{0, 10, true}, {10, 14, false}, {14, 24, true}}},
        {"o..........o", {{0, 1, false}, {11, 12, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int w = static_cast<int>(std::string(c.row).size());
        std::vector<std::uint32_t> px(w);
        // Clear pixels carry white colour bits, so the scan has to judge them by alpha and not by
        // comparing the whole pixel with zero.
        for (int x = 0; x < w; ++x)
            px[x] = c.row[x] == '.' ? 0x00FFFFFFu : c.row[x] == '#' ? 0xFF102030u : 0x80102030u;
        RowRuns rows;
        const bool opaque = ScanRuns(px.data(), w, w, 1, 0, 1, rows);
        EXPECT_EQ(std::vector<PixelRun>(rows.begin(0), rows.end(0)), c.runs);
        // For a single row the result is true only when one copied run reaches across it. An empty
        // row is not opaque.
        EXPECT_EQ(opaque, c.runs.size() == 1 && c.runs[0].copy && c.runs[0].end == w);
        std::size_t copied = 0;
        for (const PixelRun& r : c.runs)
            copied += r.copy ? r.end - r.begin : 0;
        EXPECT_EQ(rows.copied, copied);
    }
}

// Rescanning some rows keeps the others' runs as they were.
TEST(Composite, RescanReplacesOnlyTheRowsAsked) {
    const int w = 20, h = 3;
    std::vector<std::uint32_t> px(w * h, 0xFF000000u);
    RowRuns rows;
    EXPECT_TRUE(ScanRuns(px.data(), w, w, h, 0, h, rows));
    for (int x = 0; x < 5; ++x) {
        px[x] = 0; // row 0 changes but is not rescanned
        px[w + x] = 0;
    }
    EXPECT_FALSE(ScanRuns(px.data(), w, w, h, 1, 2, rows));
    ASSERT_EQ(rows.Rows(), h);
    const std::vector<PixelRun> whole{{0, 20, true}}, cut{{5, 20, true}};
    EXPECT_EQ(std::vector<PixelRun>(rows.begin(0), rows.end(0)), whole);
    EXPECT_EQ(std::vector<PixelRun>(rows.begin(1), rows.end(1)), cut);
    EXPECT_EQ(std::vector<PixelRun>(rows.begin(2), rows.end(2)), whole);
    // The total must drop the old count of a rescanned row before adding the new one: 60 - 20 + 15
    // = 55.
    EXPECT_EQ(rows.copied, 55u);
}

} // namespace
} // namespace engine::gfx
