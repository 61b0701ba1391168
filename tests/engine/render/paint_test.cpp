/*
 * Paints brush shapes on a PaintableSurface and checks the texels, the returned change count and
 * the shares a ColorCounter on the same object reports. Floor builds both components and keeps the
 * counter for the test. Colours are passed either as a value or as a palette index from AddColor,
 * and index 0 stands for unpainted. Most tests compare painted area with geometry, while one
 * recomputes every texel by itself.
 */
#include "engine/render/color_counter.h"
#include "engine/render/paintable_surface.h"

#include "scene_fixture.h"

#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::SceneTest;

const glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class Paint : public SceneTest {
protected:
    // A 10 x 10 unit floor centred on the origin; `scaled` builds it as a unit
    // rectangle scaled by its transform.
    PaintableSurface* Floor(bool scaled = false) {
        Object* o = world.CreateObject("floor");
        PaintableSurface* s = o->AddComponent<PaintableSurface>(glm::ivec2(256, 256));
        if (scaled)
            o->transform().setLocalScale({10, 10, 1});
        else
            s->size = {10, 10};
        counter = o->AddComponent<ColorCounter>();
        return s;
    }
    // Null until Floor runs, and replaced by each further call, so it belongs to the floor built
    // last.
    ColorCounter* counter = nullptr;
};

TEST_F(Paint, SharesFollowWhatIsPainted) {
    for (bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "unit floor scaled by its transform" : "floor of size 10");
        // Both variants cover the same 10 x 10 units in the world, so the brush positions and
        // expected shares below hold for either.
        PaintableSurface* s = Floor(scaled);
        // Two squares cover the left half exactly.
        s->Paint({-2.5f, -2.5f, 0}, 2.5f, kRed, BrushShape::Square);
        // For a square the radius is half the side. This one covers x from -5 to 0 and y from 0 to
        // 5, and the one before covers the quarter below it.
        s->Paint({-2.5f, 2.5f, 0}, 2.5f, kRed, BrushShape::Square);
        EXPECT_NEAR(counter->Share(kRed), 0.5f, 0.005f);
        EXPECT_EQ(counter->Count(kRed) + counter->Count(0), counter->total());

        // A blue blot inside the red takes its share from red.
        const int changed = s->Paint({-2.5f, 0, 0}, 1.0f, kBlue);
        // A circle of radius 1 has area pi, on a floor of 100 square units, which is a share of
        // about 0.031.
        const float blot = std::numbers::pi_v<float> / 100.0f;
        EXPECT_NEAR(counter->Share(kBlue), blot, 0.003f);
        // The blot lies on red alone, so each texel it covers changes colour and the return value
        // equals the blue count.
        EXPECT_EQ(changed, counter->Count(kBlue));
        EXPECT_NEAR(counter->Share(kRed) + counter->Share(kBlue), 0.5f, 0.005f);

        // Painting blue again over blue changes nothing; red over blue switches back.
        EXPECT_EQ(s->Paint({-2.5f, 0, 0}, 1.0f, kBlue), 0);
        s->Paint({-2.5f, 0, 0}, 1.0f, kRed);
        EXPECT_EQ(counter->Count(kBlue), 0);
        EXPECT_NEAR(counter->Share(kRed), 0.5f, 0.005f);

        s->Clear();
        EXPECT_EQ(counter->Count(kRed), 0);
        EXPECT_EQ(counter->Count(0), counter->total());
        world.DestroyImmediate(&s->object());
    }
}

TEST_F(Paint, BrushShapesAreasAndEdges) {
    PaintableSurface* s = Floor();
    const int red = s->AddColor(kRed);
    struct Case {
        const char* what;
        glm::vec3 at;
        float radius;
        BrushShape shape;
        float rotation;
        float share;
    };
    const float pi = std::numbers::pi_v<float>;
    // Each share is the covered area divided by the floor's 100 square units. A square of radius 2
    // has side 4 and area 16. Centred on the edge at x = 5, only half of it lands on the floor,
    // which leaves 8.
    const Case cases[] = {
        {"circle", {0, 0, 0}, 2, BrushShape::Circle, 0, pi * 4 / 100},
        {"square", {0, 0, 0}, 2, BrushShape::Square, 0, 16.0f / 100},
        {"turned square keeps its area", {0, 0, 0}, 2, BrushShape::Square, 45, 16.0f / 100},
        {"half off the edge", {5, 0, 0}, 2, BrushShape::Square, 0, 8.0f / 100},
        {"wholly outside", {20, 0, 0}, 2, BrushShape::Circle, 0, 0},
        {"point off the plane still paints its projection",
         {0, 0, 3},
         1,
         BrushShape::Circle,
         0,
         pi / 100},
        {"zero radius", {0, 0, 0}, 0, BrushShape::Circle, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Clear();
        s->Paint(c.at, c.radius, red, c.shape, c.rotation);
        EXPECT_NEAR(counter->Share(red), c.share, 0.006f);
    }
    // A turned square reaches further along its diagonal than an upright one.
    s->Clear();
    s->Paint({0, 0, 0}, 2, red, BrushShape::Square, 45);
    glm::vec2 texel;
    // x = 2.6 lies between the half side, 2, and the half diagonal, about 2.83. The turned square
    // therefore covers this texel and the upright one below must not.
    ASSERT_TRUE(s->WorldToTexel({2.6f, 0, 0}, texel));
    EXPECT_EQ(s->IndexAt(static_cast<int>(texel.x), static_cast<int>(texel.y)), red);
    s->Clear();
    s->Paint({0, 0, 0}, 2, red, BrushShape::Square, 0);
    EXPECT_EQ(s->IndexAt(static_cast<int>(texel.x), static_cast<int>(texel.y)), 0);
}

// Brushes at off-grid centres, radii and turns, on a surface of unequal texel
// sides, against a painter that tests every texel centre on its own: each row's
// painted run must end exactly where that test says, with the mask colour, the
// counts and the changed count following.
TEST_F(Paint, EveryRowPaintsExactlyTheTexelsItsTestAccepts) {
    // 97 x 61 texels over 10 x 7 units give texels of about 0.103 by 0.115 units. Code that mixes
    // up the two sides, or measures distance in texels, would fail here.
    PaintableSurface* s = Floor();
    s->Resize({97, 61});
    s->size = {10, 7};
    const int red = s->AddColor(kRed);
    struct Case {
        glm::vec2 at;
        float radius, rotation;
        BrushShape shape;
    };
    std::vector<Case> cases;
    // Circles run through the turns as well, since rotation must not change them. The smallest
    // radius, 0.04, is less than half a texel, so such a brush may cover no texel centre at all.
    for (BrushShape shape : {BrushShape::Circle, BrushShape::Square})
        for (float rotation : {0.0f, 17.3f, 45.0f, 90.0f, 133.7f, -61.0f, 180.0f})
            for (float radius : {0.04f, 0.37f, 1.3f, 2.9f})
                cases.push_back(
                    {{0.113f * rotation / 10.0f - 1.7f, 0.61f - radius}, radius, rotation, shape});
    cases.push_back({{4.9f, -3.4f}, 1.1f, 30.0f, BrushShape::Square}); // over a corner
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape == BrushShape::Circle ? "circle" : "square") +
                     " r=" + std::to_string(c.radius) + " turn=" + std::to_string(c.rotation));
        s->Clear();
        const int changed = s->Paint({c.at, 0}, c.radius, red, c.shape, c.rotation);
        glm::vec2 centre;
        // The centre comes from the surface's own mapping, so the comparison below tests the brush
        // shape and not the mapping.
        ASSERT_TRUE(s->WorldToTexel({c.at, 0}, centre));
        const float ux = 10.0f / 97.0f, uy = 7.0f / 61.0f;
        const float a = glm::radians(c.rotation), ca = std::cos(a), sa = std::sin(a);
        int want = 0, wrong = 0;
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x) {
                // Texel rows count downwards while the surface's y points up, so the row is
                // subtracted from the centre. The 0.5 moves from the texel's corner to its middle,
                // and ux and uy turn texels into units.
                const float dy = (centre.y - (static_cast<float>(y) + 0.5f)) * uy;
                const float dx = (static_cast<float>(x) + 0.5f - centre.x) * ux;
                // Turning the offset back by the brush angle lets the square be tested as an
                // upright one.
                const float bx = dx * ca + dy * sa, by = -dx * sa + dy * ca;
                const bool in = c.shape == BrushShape::Circle
                                    ? dx * dx + dy * dy <= c.radius * c.radius
                                    : std::abs(bx) <= c.radius && std::abs(by) <= c.radius;
                want += in;
                const std::uint8_t* px =
                    &s->mask().rgba[(static_cast<std::size_t>(y) * 97 + x) * 4];
                // Mismatches are added up instead of checked one by one, which keeps a failing
                // case from printing up to 97 x 61 messages. The palette index and the mask's red
                // and alpha bytes must all agree with the test.
                wrong += s->IndexAt(x, y) != (in ? red : 0) || px[0] != (in ? 255 : 0) ||
                         px[3] != (in ? 255 : 0);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(changed, want);
        EXPECT_EQ(s->Count(red), want);
        EXPECT_EQ(s->Count(0), 97 * 61 - want);
    }
}

TEST_F(Paint, BadInputIsLoggedAndHarmless) {
    PaintableSurface* s = Floor();
    LogCapture log;
    EXPECT_EQ(s->Paint({0, 0, 0}, 1, 7), 0) << "unknown colour index";
    EXPECT_EQ(s->Paint({0, 0, 0}, 1, -1), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Non-finite positions and radii must leave the surface alone and report 0 changed texels.
    EXPECT_EQ(s->Paint({NAN, 0, 0}, 1, kRed), 0);
    EXPECT_EQ(s->Paint({0, 0, 0}, INFINITY, kRed), 0);
    // Each side is clamped on its own: 0 rises to 1 and 100000 drops to the maximum.
    s->Resize({0, 100000});
    EXPECT_EQ(s->resolution(), glm::ivec2(1, PaintableSurface::kMaxResolution));
    EXPECT_TRUE(log.Contains("clamped"));
    // Steps of 1/300 in red make each colour different, so the palette really fills up. The colour
    // tried afterwards has another green value and cannot match an entry already there.
    for (int i = 0; i < PaintableSurface::kMaxColors + 5; ++i)
        s->AddColor({i / 300.0f, 0.5f, 0.5f, 1});
    EXPECT_EQ(s->AddColor({0.9f, 0.1f, 0.3f, 1}), -1) << "the palette holds 255 colours";
}

TEST_F(Paint, TotalSumsEveryCounterOfTheWorld) {
    PaintableSurface* a = Floor();
    a->Resize({100, 50});
    Floor()->Resize({10, 10});
    EXPECT_EQ(ColorCounter::Total(world), 100 * 50 + 10 * 10);
    EXPECT_EQ(ColorCounter::Total(), 100 * 50 + 10 * 10);
    a->object().SetActive(false);
    // The counter of an inactive object is left out, so only the 100 texels of the small floor
    // remain.
    EXPECT_EQ(ColorCounter::Total(world), 10 * 10);
    // With no surface there is nothing to divide by, and the share has to be 0.
    Object* bare = world.CreateObject("no surface");
    EXPECT_EQ(bare->AddComponent<ColorCounter>()->Share(kRed), 0.0f);
}

} // namespace
} // namespace engine
