/*
 * Sends touches to the interface and checks which objects receive pointer events, in what order,
 * and how buttons and sliders respond. Down, Move, Up, Tap and Drag come from the fixture and have
 * taken effect when they return, so most checks follow directly. Recorder components append
 * "name.event" to one list shared by the whole test, which keeps the order across objects. The
 * two-finger test pushes raw input instead, so that both touches arrive in the same frame.
 */
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using testing::Box;
using testing::UiTest;

// Records every pointer event it gets, by name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Must be set before the first event arrives, because Note uses it unchecked; Record does this
    // when it adds the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(object().name() + "." + what); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
};

class EventsTest : public UiTest {
protected:
    // The Image gives the box a graphic, which is what a raycast can hit.
    Image* Panel(Parent parent, const char* name, glm::vec2 centre, glm::vec2 size) {
        RectTransform* rt = Box(parent, name, centre, size);
        return rt->object().AddComponent<Image>();
    }
    Recorder* Record(Object& o) {
        auto* r = o.AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(EventsTest, TopMostTargetGetsTheTouch) {
    // Two canvases: the higher sorting order wins even though it was made first;
    // within a canvas the later sibling is on top.
    Canvas* over = MakeCanvas(world, "Over", 10);
    Image* low = Panel(canvas, "low", {540, 960}, {400, 400});
    Image* lowTop = Panel(canvas, "lowTop", {540, 960}, {200, 200});
    Image* high = Panel(over, "high", {700, 960}, {200, 200});
    Record(low->object());
    Record(lowTop->object());
    Record(high->object());

    struct Case {
        glm::vec2 at;
        const char* hit;
    };
    // low spans 340..740 by 760..1160, lowTop 440..640 by 860..1060 and high 600..800 by
    // 860..1060. So (700, 960) lies on both low and high, and (400, 800) on low alone.
    const Case cases[] = {
        {{540, 960}, "lowTop"}, {{700, 960}, "high"}, {{400, 800}, "low"}, {{100, 100}, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit ? c.hit : "nothing");
        Object* got = ui->Raycast(c.at);
        EXPECT_EQ(got ? got->name() : std::string("null"), c.hit ? c.hit : "null");
        EXPECT_EQ(UiSystem::IsPointerOverUI(c.at), c.hit != nullptr);
    }
    // x = 600 is exactly the left edge of high, so three hits also require the edge to count as
    // inside.
    EXPECT_EQ(ui->RaycastAll({600, 960}).size(), 3u); // high, lowTop, low
    EXPECT_EQ(ui->RaycastAll({600, 960}).front()->name(), "high");

    Tap({700, 960});
    // Just high's events are logged: the graphic underneath gets no share of the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"high.down", "high.up", "high.click"}));
    (void)over;
}

TEST_F(EventsTest, WhatDoesNotCountAsOverTheInterface) {
    // Each setup changes one thing about an otherwise hittable image or its holder, so a wrong
    // result points at that one setting.
    struct Case {
        const char* what;
        void (*setup)(Image& top, Object& holder);
        bool over;
    };
    const Case cases[] = {
        {"a plain image", [](Image&, Object&) {}, true},
        {"raycast target off", [](Image& i, Object&) { i.raycastTarget = false; }, false},
        {"inactive object", [](Image& i, Object&) { i.object().SetActive(false); }, false},
        {"inactive parent", [](Image&, Object& h) { h.SetActive(false); }, false},
        {"disabled graphic", [](Image& i, Object&) { i.setEnabled(false); }, false},
        {"group not blocking",
         [](Image&, Object& h) { h.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
        {"transparent group still blocks",
         [](Image&, Object& h) { h.AddComponent<CanvasGroup>()->alpha = 0; }, true},
        {"outside a parent mask",
         [](Image&, Object& h) {
             h.AddComponent<Mask>();
             RectOf(h).sizeDelta = {10, 10}; // the probe point is off the shrunk mask
             RectOf(h).anchoredPosition = {300, 300};
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* holder = Box(canvas, "holder", {540, 960}, {400, 400});
        Image* img = MakeImage(holder, "img");
        RectOf(img->object()).Stretch();
        RectOf(img->object()).sizeDelta = {400, 400}; // keeps its size if the holder shrinks
        c.setup(*img, holder->object());
        EXPECT_EQ(UiSystem::IsPointerOverUI(glm::vec2(540, 960)), c.over);
        // The same for a finger that goes down there (the first finger down is finger 0).
        Down({540, 960}, 7);
        EXPECT_EQ(UiSystem::IsPointerOverUI(0), c.over);
        // Lifting the finger frees pointer 0, so the next case's touch becomes finger 0 again.
        Up({540, 960}, 7);
        // Removed at once, since a holder left behind would still be under the probe point in the
        // next case.
        world.DestroyImmediate(&holder->object());
    }
}

TEST_F(EventsTest, ButtonClickNeedsReleaseOverIt) {
    Button* b = MakeButton(canvas, "Play", "PLAY");
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    glm::vec2 c{540, 960};

    Tap(c);
    EXPECT_EQ(clicks, 1);
    // The button spans 300..780 by 890..1030, so (770, 1020) is 10 units inside its top right
    // corner.
    Tap(c + glm::vec2(230, 60)); // on the label area, still inside the 480 x 140 button
    EXPECT_EQ(clicks, 2);

    Down(c);
    EXPECT_TRUE(b->isPressed());
    // The press began on the button but the finger lifts far below it: no click, and the pressed
    // state must still end.
    Move({540, 400});
    Up({540, 400});
    EXPECT_EQ(clicks, 2) << "released elsewhere";
    EXPECT_FALSE(b->isPressed());

    b->interactable = false;
    Tap(c);
    // Switched back on so that the second tap is blocked by the group alone.
    b->interactable = true;
    b->object().AddComponent<CanvasGroup>()->interactable = false;
    Tap(c);
    EXPECT_EQ(clicks, 2) << "not interactable";
}

TEST_F(EventsTest, PressTintsTheTargetGraphic) {
    Button* b = MakeButton(canvas, "Tint", "X");
    Graphic* g = b->targetGraphic;
    Down({540, 960});
    EXPECT_EQ(g->tint(), b->colors.pressedColor);
    // The finger is still down but off the button, so the tint returns to normal before the
    // release.
    Move({100, 100});
    EXPECT_EQ(g->tint(), b->colors.normalColor) << "the finger slid off";
    Up({100, 100});
    b->interactable = false;
    // No touch is involved here, so the disabled tint has to come from the frame update.
    Frame();
    EXPECT_EQ(g->tint(), b->colors.disabledColor);
}

TEST_F(EventsTest, EventsBubbleToTheNearestHandlerOfEachKind) {
    // parent handles everything; the child is a trigger that only listens to presses,
    // so drags still go to the parent.
    Image* parent = Panel(canvas, "parent", {540, 960}, {600, 600});
    Record(parent->object());
    // Placed at the middle of the 600-unit parent, so it lies under the touch at (540, 960).
    Image* child = Panel(parent, "child", {300, 300}, {200, 200});
    auto* trig = child->object().AddComponent<EventTrigger>();
    trig->onPointerDown.Add([&](const PointerEventData& e) {
        log.push_back("child.down@" + std::to_string(static_cast<int>(e.pressPosition.x)));
    });

    Drag({540, 960}, {540, 1100}, 4);
    // Each step moves 35 px, past the threshold: the first move begins and drags.
    std::vector<std::string> want = {"child.down@540", "parent.begin", "parent.drag", "parent.drag",
                                     "parent.drag",    "parent.drag",  "parent.end"};
    // The parent logs no down, up or click, because the child took the press; only the drag kinds
    // pass up to it.
    EXPECT_EQ(log, want);
}

TEST_F(EventsTest, DragCancelsTheClickOfAPressedChild) {
    Image* area = Panel(canvas, "area", {540, 960}, {800, 800});
    Record(area->object());
    Button* b = MakeButton(area, "card", "CARD");
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    Down({540, 960});
    // A finger is rarely quite still, so 5 units of travel must not cost the click.
    Move({540, 965}); // below the threshold: still a tap
    Up({540, 965});
    EXPECT_EQ(clicks, 1);
    log.clear();
    // Five steps of 20 units. Once the area takes the drag, the button drops its pressed state and
    // its click.
    Drag({540, 960}, {540, 1060}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());
    ASSERT_FALSE(log.empty());
    // The area logs no down, because the button on top of it handled the press.
    EXPECT_EQ(log.front(), "area.begin");
    EXPECT_EQ(log.back(), "area.end");
}

TEST_F(EventsTest, HandlerDestroyedMidPressIsSkipped) {
    Button* b = MakeButton(canvas, "gone", "X");
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    Down({540, 960});
    world.Destroy(&b->object());
    // Runs a frame between the destroy and the release, so the button is gone while its finger is
    // still down.
    Frame();
    Up({540, 960});
    EXPECT_EQ(clicks, 0);
    // The pointer's data is dropped on release even though the object it pressed no longer exists.
    EXPECT_EQ(ui->PointerData(0), nullptr);
}

TEST_F(EventsTest, SliderFollowsPressAndDrag) {
    Slider* s = MakeSlider(canvas, "volume", {600, 60}); // x 240..840 on screen
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> seen;
    s->onValueChanged.Add([&](float v) { seen.push_back(v); });

    // (390 - 240) / 600 is 0.25 of the track, which is 2.5 on the 0..10 range.
    Down({390, 960}); // a quarter in
    EXPECT_NEAR(s->value(), 2.5f, 0.05f);
    Move({690, 960});
    EXPECT_NEAR(s->value(), 7.5f, 0.05f);
    Move({2000, 960});
    EXPECT_EQ(s->value(), 10.0f) << "clamped";
    Up({2000, 960});
    Frame();
    // Fill and handle are placed through their anchors, which hold the value as a fraction of the
    // range, here 1.
    EXPECT_NEAR(s->fillRect->anchorMax.x, 1.0f, 1e-5f);
    EXPECT_NEAR(s->handleRect->anchorMin.x, 1.0f, 1e-5f);

    s->wholeNumbers = true;
    Down({400, 960});
    // (400 - 240) / 600 * 10 is about 2.67, rounded to the nearest whole number.
    EXPECT_EQ(s->value(), 3.0f); // 2.67 rounds
    Up({400, 960});
    // One notification per change: 2.5, 7.5, 10 and 3. The releases add none.
    EXPECT_EQ(seen.size(), 4u);

    // Small moves count at once (no drag threshold on a slider).
    s->wholeNumbers = false;
    // Puts the handle back in the middle, at x = 540, without adding to seen.
    s->SetValueWithoutNotify(5);
    Frame();
    Down({540, 960}); // on the handle: grabbing it does not jump
    EXPECT_NEAR(s->value(), 5.0f, 0.05f);
    // Six units of a 600-unit track are 0.01 of the range, so the value rises by 0.1.
    Move({546, 960});
    EXPECT_NEAR(s->value(), 5.1f, 0.02f);
    Up({546, 960});
}

TEST_F(EventsTest, TwoFingersDriveTwoControls) {
    Slider* a = MakeSlider(canvas, "a", {600, 60});
    RectOf(a->object()).anchoredPosition = {0, -400};
    Slider* b = MakeSlider(canvas, "b", {600, 60});
    RectOf(b->object()).anchoredPosition = {0, 400};
    // Touch ids 1 and 2 become pointers 0 and 1 in the order they go down. The sliders' centres
    // are at y = 960 - 400 = 560 and 960 + 400 = 1360.
    world.input().Push({1, PointerEvent::Down, {300, 560}});
    world.input().Push({2, PointerEvent::Down, {780, 1360}});
    Frame();
    // (300 - 240) / 600 = 0.1 and (780 - 240) / 600 = 0.9: each finger moves its own slider and
    // leaves the other alone.
    EXPECT_NEAR(a->value(), 0.1f, 0.01f);
    EXPECT_NEAR(b->value(), 0.9f, 0.01f);
    ASSERT_NE(ui->PointerData(0), nullptr);
    ASSERT_NE(ui->PointerData(1), nullptr);
    EXPECT_EQ(ui->PointerData(1)->pressPosition, glm::vec2(780, 1360));
    world.input().Push({1, PointerEvent::Up, {300, 560}});
    world.input().Push({2, PointerEvent::Up, {780, 1360}});
    Frame(2);
    // Both pointers are released, so neither index still returns data.
    EXPECT_EQ(ui->PointerData(0), nullptr);
    EXPECT_EQ(ui->PointerData(1), nullptr);
}

} // namespace
} // namespace engine::ui
