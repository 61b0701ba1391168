/*
 * Rasterizes small shapes on the CPU side of the interface and reads single pixels back to check
 * coverage, edge softness, gradients, parameter handling and cache keys. Helpers build a
 * ShapeDesc, RasterizeShape turns it into an image with a margin around the shape, and probes
 * convert shape coordinates into image coordinates. Probe points use a bottom-left origin with y
 * up, while image rows count from the top. Every test builds its own shapes, so none depends on
 * another.
 */
#include "engine/render/shapes.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::gfx {
namespace {

// Alpha of the pixel whose centre is nearest to (x, y), in shape pixels from the
// shape's bottom-left, y up.
float AlphaAt(const ShapeRaster& r, float x, float y) {
    int px = r.margin + static_cast<int>(x);
    // Rows count down from the top, so y is flipped after the margin is added. For a 20-pixel-high
    // shape with margin m the image has 20 + 2m rows, and y = 0 lands on row 19 + m, the lowest
    // row of the shape itself. The cast drops the fraction, so y = 0.5 reads the same row.
    int py = r.image.height - 1 - (r.margin + static_cast<int>(y));
    return r.image.At(px, py).a;
}

ShapeDesc Shape(ShapeKind kind, int w, int h) {
    ShapeDesc d;
    d.kind = kind;
    d.width = w;
    d.height = h;
    return d;
}

enum class Expect { Opaque, Clear, Edge };

struct CoverageCase {
    const char* what;
    ShapeDesc shape;
    glm::vec2 at;
    Expect expect;
};

ShapeDesc Rounded() {
    ShapeDesc d = Shape(ShapeKind::RoundedRect, 40, 40);
    d.cornerRadius = 12;
    return d;
}
// The probe at (20, 37) reads a pixel centre about 17.5 from the middle of the shape, within 6
// pixels of the outer radius of 20.
ShapeDesc Ring() {
    ShapeDesc d = Shape(ShapeKind::Ring, 40, 40);
    d.thickness = 6;
    return d;
}
ShapeDesc Triangle() {
    ShapeDesc d = Shape(ShapeKind::RegularPolygon, 40, 40);
    d.sides = 3;
    return d;
}
ShapeDesc Notched() { // a "U": the notch between the arms is outside
    ShapeDesc d = Shape(ShapeKind::Polygon, 40, 40);
    // Points are fractions of the box. At 40 x 40 the notch covers x from 12 to 28 above y = 12,
    // so (20, 30) is in the gap and (20, 5) is in the base below it.
    d.points = {{0, 0}, {1, 0}, {1, 1}, {0.7f, 1}, {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
    return d;
}

TEST(ShapeRaster, CoverageInsideOutsideAndOnEdges) {
    const CoverageCase cases[] = {
        {"rect centre", Shape(ShapeKind::Rect, 40, 20), {20, 10}, Expect::Opaque},
        {"rect corner pixel", Shape(ShapeKind::Rect, 40, 20), {0, 0}, Expect::Opaque},
        {"circle centre", Shape(ShapeKind::Circle, 40, 40), {20, 20}, Expect::Opaque},
        {"circle box corner", Shape(ShapeKind::Circle, 40, 40), {1, 1}, Expect::Clear},
        {"circle outline at 45 degrees", Shape(ShapeKind::Circle, 40, 40), {34, 33}, Expect::Edge},
        {"ellipse wide end", Shape(ShapeKind::Circle, 60, 20), {58, 10}, Expect::Opaque},
        {"ellipse above its narrow side", Shape(ShapeKind::Circle, 60, 20), {8, 18}, Expect::Clear},
        {"rounded corner cut", Rounded(), {1, 1}, Expect::Clear},
        {"rounded straight edge", Rounded(), {20, 0.5f}, Expect::Opaque},
        {"ring hole", Ring(), {20, 20}, Expect::Clear},
        {"ring band", Ring(), {20, 37}, Expect::Opaque},
        {"triangle apex region", Triangle(), {20, 36}, Expect::Opaque},
        {"triangle top corner of the box", Triangle(), {2, 38}, Expect::Clear},
        {"notched arm", Notched(), {5, 35}, Expect::Opaque},
        {"notched base", Notched(), {20, 5}, Expect::Opaque},
        {"inside the notch", Notched(), {20, 30}, Expect::Clear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeRaster r = RasterizeShape(c.shape);
        // The size must be right before sampling, because AlphaAt derives its row and column from
        // the margin and image height.
        ASSERT_EQ(r.image.width, c.shape.width + 2 * r.margin);
        ASSERT_EQ(r.image.height, c.shape.height + 2 * r.margin);
        float a = AlphaAt(r, c.at.x, c.at.y);
        switch (c.expect) {
        case Expect::Opaque:
            EXPECT_GT(a, 0.97f);
            break;
        case Expect::Clear:
            EXPECT_LT(a, 0.03f);
            break;
        case Expect::Edge:
            // The circle probe at (34, 33) has its pixel centre about 19.8 from the middle, just
            // inside the radius of 20, so the outline crosses the pixel and coverage is partial.
            EXPECT_GT(a, 0.1f);
            EXPECT_LT(a, 0.9f);
            break;
        }
        // The margin is transparent whatever the shape, so rotated edges stay soft.
        EXPECT_EQ(r.image.At(0, 0).a, 0.0f);
    }
}

TEST(ShapeRaster, FeatherWidensTheEdgeRamp) {
    auto partialPixels = [](float feather) {
        ShapeDesc d = Shape(ShapeKind::Circle, 64, 64);
        d.feather = feather;
        ShapeRaster r = RasterizeShape(d);
        int partial = 0;
        // The middle row crosses the outline almost at right angles on both sides, so the count
        // covers two edge ramps and reflects their width, not the slope of the curve.
        int row = r.image.height / 2;
        for (int x = 0; x < r.image.width; ++x) {
            float a = r.image.At(x, row).a;
            if (a > 0.02f && a < 0.98f)
                ++partial;
        }
        return partial;
    };
    int sharp = partialPixels(1), soft = partialPixels(12);
    // Split over the two sides, this allows about two soft pixels per edge for feather 1 and asks
    // for about eight per edge for feather 12.
    EXPECT_LE(sharp, 4);
    EXPECT_GE(soft, 16);
}

TEST(ShapeRaster, GradientsRunBetweenTheirColours) {
    const glm::vec4 a{1, 0, 0, 1}, b{0, 0, 1, 1};
    struct Case {
        const char* what;
        ShapeFill fill;
        float angle;
        glm::vec2 nearA, nearB;
    };
    const Case cases[] = {
        {"linear left to right", ShapeFill::LinearGradient, 0, {1, 20}, {38, 20}},
        {"linear bottom to top", ShapeFill::LinearGradient, 90, {20, 1}, {20, 38}},
        {"radial centre outwards", ShapeFill::RadialGradient, 0, {20, 20}, {1, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeDesc d = Shape(ShapeKind::Rect, 40, 40);
        d.fill = c.fill;
        d.gradientAngle = c.angle;
        d.colourA = a;
        d.colourB = b;
        ShapeRaster r = RasterizeShape(d);
        // Same mapping as AlphaAt, but it returns the whole pixel because the colour channels are
        // what matter here.
        auto at = [&](glm::vec2 p) {
            return r.image.At(r.margin + static_cast<int>(p.x),
                              r.image.height - 1 - (r.margin + static_cast<int>(p.y)));
        };
        // The probes sit slightly inside the ends, so the colours are not pure. On the
        // left-to-right gradient, x = 1 has its pixel centre at 1.5 of 40, about 4% of the way
        // across, hence a limit of 0.85 instead of 1.
        EXPECT_GT(at(c.nearA).r, 0.85f);
        EXPECT_LT(at(c.nearA).b, 0.15f);
        EXPECT_GT(at(c.nearB).b, 0.85f);
        EXPECT_LT(at(c.nearB).r, 0.15f);
    }
}

TEST(ShapeRaster, BadParametersAreClampedWithALogLine) {
    // Created before the first RasterizeShape call so that the warnings raised by it can be found.
    LogCapture log;
    ShapeDesc zero = Shape(ShapeKind::Circle, 0, -5);
    ShapeRaster r = RasterizeShape(zero);
    EXPECT_GE(r.image.width, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range"));

    ShapeDesc line = Shape(ShapeKind::Polygon, 20, 20);
    line.points = {{0, 0}, {1, 1}};
    EXPECT_GT(AlphaAt(RasterizeShape(line), 10, 10), 0.97f); // drawn as a rectangle
    EXPECT_TRUE(log.Contains("at least 3 points"));

    // NaN fails every ordered comparison, so an ordinary min or max can let it through. An opaque
    // centre shows that it did not spread into the coverage.
    ShapeDesc nan = Shape(ShapeKind::RoundedRect, 20, 20);
    nan.cornerRadius = std::nanf("");
    nan.feather = std::nanf("");
    EXPECT_GT(AlphaAt(RasterizeShape(nan), 10, 10), 0.97f);
}

TEST(ShapeRaster, KeyDistinguishesEveryParameterThatChangesPixels) {
    ShapeDesc base = Shape(ShapeKind::RoundedRect, 40, 40);
    // Entry 0 stays equal to base and the others change one field each, so the pairwise loop below
    // also compares every change with the unchanged shape.
    std::vector<ShapeDesc> variants(6, base);
    variants[1].cornerRadius = 9;
    variants[2].width = 41;
    variants[3].colourA = {1, 0, 0, 1};
    variants[4].feather = 2;
    variants[5].kind = ShapeKind::Circle;
    for (std::size_t i = 0; i < variants.size(); ++i)
        for (std::size_t j = i + 1; j < variants.size(); ++j)
            EXPECT_NE(variants[i].Key(), variants[j].Key());
    // A separate copy with equal fields must give an equal key, so the key may depend on the
    // values but not on which object holds them.
    EXPECT_EQ(base.Key(), ShapeDesc(base).Key());
}

} // namespace
} // namespace engine::gfx
