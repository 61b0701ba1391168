#include "ui_fixture.h"

#include <map>

namespace engine::ui {
namespace {

using testing::UiTest;

class ScrollTest : public UiTest {
protected:
    // A 900 x 1200 vertical view in the middle of the screen (y 360..1560) over
    // 3000 units of content.
    ScrollRect* List() {
        ScrollRect* s = MakeScrollView(canvas, "list", true, {900, 1200});
        s->content->sizeDelta.y = 3000;
        return s;
    }
    // Frames until the content stops moving by itself (at most `limit`).
    int Settle(ScrollRect& s, int limit = 900) {
        int n = 0;
        while (s.isMoving() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(ScrollTest, FlingCarriesOnAndStops) {
    ScrollRect* s = List();
    Drag({540, 600}, {540, 1000}, 4); // 100 units a frame upwards
    float atLift = s->content->anchoredPosition.y;
    EXPECT_GT(atLift, 390.0f);
    EXPECT_GT(s->velocity().y, 1000.0f);
    int frames = Settle(*s);
    EXPECT_LT(frames, 900) << "inertia never stopped";
    float rest = s->content->anchoredPosition.y;
    EXPECT_GT(rest, atLift + 200.0f) << "the fling carried the content on";
    EXPECT_LE(rest, 1800.0f + 0.5f);
    EXPECT_EQ(s->velocity(), glm::vec2(0.0f));
    Frame(10);
    EXPECT_EQ(s->content->anchoredPosition.y, rest);

    // Without inertia the content stops where the finger left it.
    s->inertia = false;
    s->content->anchoredPosition.y = 0;
    Drag({540, 600}, {540, 1000}, 4);
    EXPECT_NEAR(s->content->anchoredPosition.y, 400.0f, 0.5f);
    Frame(30);
    EXPECT_NEAR(s->content->anchoredPosition.y, 400.0f, 0.5f);
}

// The wheel moves the view under the pointer at once, never past its ends, and
// leaves a view the pointer is not over alone.
TEST_F(ScrollTest, WheelScrollsTheViewUnderThePointerWithinItsRange) {
    ScrollRect* s = List();
    s->scrollSensitivity = 100;
    struct Step {
        glm::vec2 at;
        float notches;
        float rest;
    };
    const Step steps[] = {
        {{540, 900}, -3, 300},  // towards the end
        {{540, 900}, 1, 200},   // back towards the start
        {{540, 100}, -5, 200},  // below the view: nothing
        {{540, 900}, 4, 0},     // held at the start
        {{540, 900}, -30, 1800} // held at the end
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.notches);
        world.input().PushScroll(st.at, st.notches);
        Frame();
        EXPECT_FLOAT_EQ(s->content->anchoredPosition.y, st.rest);
        Frame(20);
        EXPECT_FLOAT_EQ(s->content->anchoredPosition.y, st.rest) << "the view drifted after";
    }
}

TEST_F(ScrollTest, EdgesSpringBackOrClamp) {
    struct Case {
        const char* what;
        ScrollRect::MovementType type;
        glm::vec2 from, to;
        float rest;
    };
    const Case cases[] = {
        {"elastic past the top", ScrollRect::MovementType::Elastic, {540, 1400}, {540, 1100}, 0},
        {"elastic past the end", ScrollRect::MovementType::Elastic, {540, 500}, {540, 1500}, 1800},
        {"clamped past the top", ScrollRect::MovementType::Clamped, {540, 1400}, {540, 1100}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollRect* s = List();
        s->movementType = c.type;
        if (c.rest > 0)
            s->content->anchoredPosition.y = 1500;
        Drag(c.from, c.to, 6, 0, false);
        float pulled = s->content->anchoredPosition.y;
        if (c.type == ScrollRect::MovementType::Clamped) {
            EXPECT_EQ(pulled, c.rest);
        } else {
            // Pulled past the edge, by less than the finger moved.
            EXPECT_NE(pulled, c.rest);
            EXPECT_LT(std::abs(pulled - c.rest), std::abs(c.to.y - c.from.y));
        }
        Up(c.to);
        EXPECT_LT(Settle(*s), 200);
        EXPECT_NEAR(s->content->anchoredPosition.y, c.rest, 1.0f);
        world.DestroyImmediate(&s->object());
    }
}

TEST_F(ScrollTest, NormalizedPosition) {
    ScrollRect* s = List();
    Frame();
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1.0f, 1e-4f); // at the top
    s->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(s->content->anchoredPosition.y, 1800.0f, 0.01f);
    s->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(s->content->anchoredPosition.y, 900.0f, 0.01f);
    glm::vec2 seen{-1};
    s->onValueChanged.Add([&](glm::vec2 p) { seen = p; });
    Frame();
    EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
}

TEST_F(ScrollTest, CrossAxisDragGoesToTheOuterView) {
    ScrollRect* outer = List();
    ScrollRect* inner = MakeScrollView(outer->content, "row", false, {900, 300});
    inner->content->sizeDelta.x = 2000;
    RectTransform& row = RectOf(inner->object());
    row.SetAnchors(AnchorPreset::Top);
    row.anchoredPosition = {0, -300}; // screen y 1110..1410 at rest
    Frame();

    Drag({540, 1200}, {540, 1400}, 4, 0, false); // vertical over the row
    EXPECT_NEAR(outer->content->anchoredPosition.y, 200.0f, 0.5f);
    EXPECT_EQ(inner->content->anchoredPosition.x, 0.0f);
    Up({540, 1400});
    outer->StopMovement();
    outer->inertia = inner->inertia = false;
    outer->content->anchoredPosition.y = 0;
    Frame();

    Drag({700, 1200}, {400, 1210}, 4); // horizontal over the row
    EXPECT_NEAR(inner->content->anchoredPosition.x, -300.0f, 0.5f);
    EXPECT_EQ(outer->content->anchoredPosition.y, 0.0f);
}

class GridViewTest : public UiTest {
protected:
    void SetUp() override {
        grid = MakeGridView(canvas, "grid", {300, 300}, 3, {1000, 1400}); // screen y 260..1660
        grid->cellFactory = [this](RectTransform& content) {
            ++made;
            Image* img = MakeImage(content, "cell");
            return &img->object();
        };
        grid->bindCell = [this](Object& cell, int index) {
            shown[&cell] = index;
            ++binds;
        };
    }
    float TopOfView() { return RectOf(grid->object()).screenRect().y + 1400; }

    GridView* grid = nullptr;
    int made = 0, binds = 0;
    std::map<Object*, int> shown;
};

TEST_F(GridViewTest, MakesOnlyVisibleCellsAndReusesThem) {
    grid->SetItemCount(100);
    // Rows 0..4 are in view, plus one row of overscan below.
    EXPECT_EQ(grid->visibleRange(), std::make_pair(0, 17));
    EXPECT_EQ(made, 18);
    EXPECT_NEAR(RectOf(*grid->CellFor(4)).screenRect().x, 50 + 300 + 40, 0.01f); // centred rows

    for (int target : {50, 10, 97, 0, 63}) {
        SCOPED_TRACE(target);
        grid->ScrollToIndex(target);
        Frame();
        auto [lo, hi] = grid->visibleRange();
        EXPECT_LE(lo, target);
        EXPECT_GE(hi, target);
        // Every live cell shows the item it was last bound to.
        for (int i = lo; i <= hi; ++i) {
            Object* cell = grid->CellFor(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_EQ(shown[cell], i);
        }
    }
    EXPECT_LE(made, 21) << "cells are reused, not made per item";
    EXPECT_EQ(grid->cellCount(), made);

    int before = binds;
    grid->Refresh();
    EXPECT_EQ(binds - before, grid->visibleRange().second - grid->visibleRange().first + 1);

    grid->SetItemCount(2);
    Frame();
    EXPECT_EQ(grid->visibleRange(), std::make_pair(0, 1));
    int active = 0;
    for (auto& [cell, index] : shown)
        active += cell->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

TEST_F(GridViewTest, ScrollToIndexAlignsAndClamps) {
    grid->SetItemCount(100); // 34 rows: 10200 units of content, 8800 scrollable
    struct Case {
        int index;
        GridView::Alignment align;
        float position;
    };
    const Case cases[] = {
        {50, GridView::Alignment::Top, 16 * 300.0f},
        {50, GridView::Alignment::Center, 16 * 300.0f + 150 - 700},
        {1, GridView::Alignment::Center, 0},
        {99, GridView::Alignment::Top, 8800},
        {500, GridView::Alignment::Top, 8800}, // out of range: clamped, logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        grid->ScrollToIndex(c.index, 0, Ease::Linear, c.align);
        EXPECT_NEAR(grid->scrollRect()->content->anchoredPosition.y, c.position, 0.01f);
    }
    grid->ScrollToIndex(50);
    Frame();
    EXPECT_NEAR(RectOf(*grid->CellFor(50)).screenRect().y + 300, TopOfView(), 0.01f);

    // Animated, on real time: it gets there while the game clock is paused.
    grid->ScrollToIndex(0);
    world.clock().timeScale = 0;
    grid->ScrollToIndex(30, 0.4f, Ease::InOutQuint);
    Frame(12);
    float mid = grid->scrollRect()->content->anchoredPosition.y;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 3000.0f);
    Frame(20);
    EXPECT_NEAR(grid->scrollRect()->content->anchoredPosition.y, 3000.0f, 0.01f);
    EXPECT_NE(grid->CellFor(30), nullptr);
}

} // namespace
} // namespace engine::ui
