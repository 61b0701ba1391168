/*
 * Checks how anchors, pivot, size and scale turn into screen rectangles, with y growing upwards
 * and each Rect given by its lower-left corner and size. The tests set layout values on elements
 * under the fixture's canvas and read the result back through screenRect(), hit checks and the
 * local/screen conversions. All but the last do so without stepping a frame, so the getters must
 * reflect the latest writes at once. The last one steps frames because layout values and the
 * transform are brought into line there.
 */
#include "ui_fixture.h"

#include <cmath>

namespace engine::ui {
namespace {

using testing::UiTest;

// The tolerance is absolute, in screen units, and applies to each component. The checks are
// non-fatal, so one call can report several wrong components; loops add SCOPED_TRACE because a
// failure here names this helper's line, not the case.
void ExpectRect(const Rect& got, const Rect& want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.w, want.w, tol);
    EXPECT_NEAR(got.h, want.h, tol);
}

struct Placement {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 scale;
    Rect screen; // expected, on the 1080 x 1920 reference screen
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsAndPivotGiveScreenRects) {
    // Size is the anchor span plus sizeDelta, and the pivot lands at its anchor reference plus
    // anchoredPosition. In "stretch with margins" the width is 1080 - 40 = 1040 and the pivot's x
    // is 540 - 10 = 530, so the left edge is 530 - 520 = 10.
    const Placement cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {1, 1},
         {440, 910, 200, 100}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         {1, 1},
         {20, 1840, 100, 50}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 100},
         {1, 1},
         {970, 10, 100, 100}},
        {"pivot at the corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         {1, 1},
         {540, 960, 100, 100}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-40, -60},
         {1, 1},
         {10, 20, 1040, 1860}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-100, 200}, {1, 1}, {50, 1670, 980, 200}},
        {"scaled about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {2, 2},
         {440, 860, 200, 200}},
        {"scaled about a corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {100, 50},
         {0.5f, 2},
         {100, 100, 50, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(canvas, c.what);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        // Scale acts about the pivot and leaves sizeDelta alone: the centred 100 x 100 case at
        // scale 2 grows to 200 x 200 and starts at 540 - 100 = 440.
        rt->transform().setLocalScale({c.scale, 1});
        ExpectRect(rt->screenRect(), c.screen);
        glm::vec2 centre = c.screen.Center();
        EXPECT_TRUE(rt->ContainsScreenPoint(centre));
        // One unit beyond the left edge must already miss, which catches a hit area wider than the
        // drawn rectangle.
        EXPECT_FALSE(rt->ContainsScreenPoint({c.screen.x - 1, centre.y}));
    }
}

TEST_F(RectTransformTest, NestedAndRotatedElementsRoundTrip) {
    RectTransform* parent = testing::Box(canvas, "parent", {540, 960}, {400, 400});
    RectTransform* child = MakeRect(parent, "child");
    // The parent covers x 340..740 and y 760..1160; a margin of 50 on each side leaves 300 x 300
    // from (390, 810).
    child->Stretch(50);
    ExpectRect(child->screenRect(), {390, 810, 300, 300});

    parent->transform().setLocalEulerAngles({0, 0, 90});
    // A quarter turn about the parent's centre swaps the corners but keeps the square.
    ExpectRect(child->screenRect(), {390, 810, 300, 300}, 0.05f);
    // The bounding rectangle of a square looks the same after a quarter turn, so only the
    // individual corners prove that the rotation was applied.
    auto corners = child->GetScreenCorners();
    EXPECT_NEAR(corners[0].x, 690, 0.05f); // local bottom-left now sits bottom-right
    EXPECT_NEAR(corners[0].y, 810, 0.05f);
    for (glm::vec2 p : {glm::vec2(400, 900), glm::vec2(600, 1000)}) {
        // The third component must be 1 for the matrix's translation to take effect.
        glm::vec2 back = glm::vec2(child->LocalToScreen() * glm::vec3(child->ScreenToLocal(p), 1));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, CanvasScalerAtOtherScreenSizes) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        float match;
        float scale;
        Rect topLeft; // a 100 x 50 element 20 right and 30 down of the top-left corner
        Rect centre;  // a centred 200 x 100 element
    };
    // Halfway matching blends the width ratio 1080/1080 = 1 and the height ratio 2400/1920 = 1.25
    // by geometric mean, about 1.118, not by the plain average 1.125.
    const float mixed = std::sqrt(1.25f);
    const Case cases[] = {
        {"half size", {540, 960}, 0, 0.5f, {10, 920, 50, 25}, {220, 455, 100, 50}},
        {"taller screen matching width",
         {1080, 2400},
         0,
         1.0f,
         {20, 2320, 100, 50},
         {440, 1150, 200, 100}},
        {"taller screen matching height",
         {1080, 2400},
         1,
         1.25f,
         {25, 2300, 125, 62.5f},
         {415, 1137.5f, 250, 125}},
        {"taller screen halfway",
         {1080, 2400},
         0.5f,
         mixed,
         {20 * mixed, 2400 - 80 * mixed, 100 * mixed, 50 * mixed},
         {540 - 100 * mixed, 1200 - 50 * mixed, 200 * mixed, 100 * mixed}},
    };
    RectTransform* tl = MakeRect(canvas, "tl");
    tl->SetAnchors(AnchorPreset::TopLeft);
    tl->anchoredPosition = {20, -30};
    tl->sizeDelta = {100, 50};
    RectTransform* mid = MakeRect(canvas, "mid");
    mid->sizeDelta = {200, 100};
    // Both elements are kept across the cases, so each pass also shows that a changed screen or
    // match value reaches existing elements.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->SetScreenSize(c.screen);
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectRect(canvas->rectTransform().screenRect(), {0, 0, c.screen.x, c.screen.y});
        ExpectRect(tl->screenRect(), c.topLeft, 0.02f);
        ExpectRect(mid->screenRect(), c.centre, 0.02f);
    }
    // A nonsense screen size is refused and the last good one kept.
    ui->SetScreenSize({0, -5});
    EXPECT_EQ(ui->screenSize(), glm::vec2(1080, 2400));
}

TEST_F(RectTransformTest, SizeAndOffsetEditsKeepTheOtherEdges) {
    RectTransform* rt = MakeRect(canvas, "bar");
    rt->SetAnchors(AnchorPreset::StretchBottom);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, 150);
    // With x anchors spanning the canvas, a width of 500 means a sizeDelta.x of 500 - 1080 = -580.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
    ExpectRect(rt->screenRect(), {290, 0, 500, 150}); // the preset put the pivot on the edge

    rt->Stretch();
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    ExpectRect(rt->screenRect(), {10, 20, 1040, 1860});
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));

    // The top edge sits at 1920 - 100 = 1820, so the bottom is 1520; the horizontal offsets set
    // above must survive.
    rt->SetInsetAndSizeFromParentEdge(Edge::Top, 100, 300);
    ExpectRect(rt->screenRect(), {10, 1520, 1040, 300});

    // Corner presets keep the size; a stretch preset fills the span.
    RectTransform* p = MakeRect(canvas, "preset");
    p->sizeDelta = {120, 80};
    p->SetAnchors(AnchorPreset::BottomRight);
    ExpectRect(p->screenRect(), {960, 0, 120, 80});
    // The height must drop its old sizeDelta of 80, or the element would be 2000 tall.
    p->SetAnchors(AnchorPreset::StretchLeft);
    ExpectRect(p->screenRect(), {0, 0, 120, 1920});
}

TEST_F(RectTransformTest, TransformWritesMoveTheElement) {
    RectTransform* rt = testing::Box(canvas, "moved", {100, 100}, {50, 50});
    Frame();
    // Local position is measured from the canvas's centre pivot, while the anchored position
    // counts from its bottom-left corner.
    EXPECT_EQ(glm::vec2(rt->transform().localPosition()), glm::vec2(100 - 540, 100 - 960));
    glm::vec3 p = rt->transform().localPosition();
    rt->transform().setLocalPosition(p + glm::vec3(30, -10, 0));
    // This frame carries the transform write back into anchoredPosition: (100, 100) + (30, -10)
    // gives (130, 90).
    Frame();
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(130, 90));
    ExpectRect(rt->screenRect(), {105, 65, 50, 50});
}

} // namespace
} // namespace engine::ui
