/*
 * Drives the UI widgets through simulated taps, drags, keys and typed text, then compares widget
 * state and the values collected by callbacks with worked-out results. Positions are screen
 * coordinates with y growing upward, and a control left where it is made sits around (540, 960),
 * so the expected numbers start from that centre. The layout and tween tests use no input: they
 * set up components, step frames and read rectangles or properties. State carries on from step to
 * step inside a test, so reordering its taps changes what the later checks mean.
 */
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using testing::Box;
using testing::UiTest;

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    // The group is a component on the canvas object, and a toggle joins it through SetGroup. Only
    // toggle 0 starts on, so the group begins with exactly one active member.
    auto* group = canvas->object().AddComponent<ToggleGroup>();
    std::vector<Toggle*> ts;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = MakeToggle(canvas, "t" + std::to_string(i), "Option", i == 0);
        // Offsets count from the canvas centre, so toggle 1 lands at y 960 + 200 = 1160, which is
        // where the taps below aim.
        RectOf(t->object()).anchoredPosition = {0, 200.0f * i};
        t->SetGroup(group);
        t->onValueChanged.Add(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        ts.push_back(t);
    }
    Frame();
    Tap({540, 1160}); // toggle 1
    EXPECT_EQ(group->ActiveToggle(), ts[1]);
    // The order matters as well as the content: the toggle that loses its place reports off before
    // the tapped one reports on. Nothing else may be logged, so toggle 2 stays silent.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(ts[0]->graphic->enabled()) << "the check mark follows";
    Tap({540, 1160}); // tapping the one that is on keeps it on
    EXPECT_TRUE(ts[1]->isOn());
    // With this flag the same tap that was refused a moment ago turns the last active toggle off
    // and leaves the group empty.
    group->allowSwitchOff = true;
    Tap({540, 1160});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
    InputField* f = MakeInputField(canvas, "name", "Your name");
    f->characterLimit = 5;
    std::vector<std::string> changes, ends;
    f->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

    // PushText is static and goes to whichever field has the focus; with none, the text is lost
    // rather than kept for the next field.
    InputField::PushText("ignored"); // nothing focused yet
    EXPECT_EQ(f->text(), "");
    Tap({540, 960});
    ASSERT_TRUE(f->isFocused());
    EXPECT_EQ(InputField::Focused(), f);
    InputField::PushText("h\xC3\xA9llo world"); // cut to 5 characters, not bytes
    EXPECT_EQ(f->text(), "h\xC3\xA9llo");
    world.input().PushKey(static_cast<int>(KeyCode::Backspace), true);
    Frame();
    // The release gets its own frame, so the key counts as one press and removes one character.
    // That character is the final "o"; the two-byte one before it stays whole.
    world.input().PushKey(static_cast<int>(KeyCode::Backspace), false);
    Frame();
    EXPECT_EQ(f->text(), "h\xC3\xA9ll");
    InputField::PushText("\t\x01!"); // control characters are dropped
    EXPECT_EQ(f->text(), "h\xC3\xA9ll!");
    world.input().PushKey(static_cast<int>(KeyCode::Return), true);
    Frame();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9ll!"}));
    // Three changes: the cut paste, the backspace and the "!". Text pushed without focus and the
    // dropped control characters add no call of their own.
    EXPECT_EQ(changes.size(), 3u);

    // A tap elsewhere ends the edit too; scripted text does not notify.
    Tap({540, 960});
    Tap({100, 100});
    // The second end-edit call comes although nothing was typed in this round, so losing the focus
    // is enough to raise it.
    EXPECT_EQ(ends.size(), 2u);
    f->SetTextWithoutNotify("abcdefgh");
    // The limit of 5 holds for text set from code too, while the change count stays at 3.
    EXPECT_EQ(f->text(), "abcde");
    EXPECT_EQ(changes.size(), 3u);
    Frame();
    EXPECT_EQ(f->textComponent->text, "abcde");
    EXPECT_FALSE(f->placeholder->enabled());
}

TEST_F(WidgetsTest, DropdownOpensOverEverythingAndPicks) {
    Dropdown* d = MakeDropdown(canvas, "lang", {"English", "Arabic", "Hindi"});
    Canvas* over = MakeCanvas(world, "Popup", 50);
    Image* cover = MakeImage(over, "cover", {}, {0, 0, 0, 0.5f});
    RectOf(cover->object()).sizeDelta = {1080, 300};
    // The cover spans y 510 to 810 (centre 960 - 300, height 300) and sits on a canvas of order
    // 50. A list that kept the order of its own canvas would lose the raycast at y 700 to it.
    RectOf(cover->object()).anchoredPosition = {0, -300}; // where the list opens
    // The list sorts over this higher canvas although it belongs to the lower one.
    int picked = -1;
    d->onValueChanged.Add([&](int v) { picked = v; });
    EXPECT_EQ(d->captionText->text, "English");

    Tap({540, 960});
    ASSERT_TRUE(d->isExpanded());
    // Rows of 90 under the 120-high dropdown (bottom at y 900): row 2 at y 675..720.
    Object* hit = ui->Raycast({540, 700});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Item 2");
    Tap({540, 700});
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(d->captionText->text, "Hindi");
    EXPECT_FALSE(d->isExpanded());

    Tap({540, 960});
    ASSERT_TRUE(d->isExpanded());
    // This point is far from both the dropdown and its list, so only something laid over the whole
    // screen can catch the tap.
    Tap({100, 1800}); // the blocker closes it without a choice
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    // Three options give a last index of 2, so 9 ends there.
    d->SetValue(9); // clamped, logged
    EXPECT_EQ(d->value(), 2);
}

TEST_F(WidgetsTest, JoystickFollowsAndRecentres) {
    Joystick* j = MakeJoystick(canvas, "stick", 320); // centre (540, 960), radius 160
    struct Case {
        glm::vec2 at;
        glm::vec2 dir;
    };
    // Direction is the offset from the centre divided by the radius: 80 / 160 = 0.5, and -160 /
    // 160 = -1. The last point is (460, 460) away, well past the rim, so its length is cut to 1
    // and each axis reads 0.7071. It has to stay last because the rim check after the loop reads
    // the handle where this case leaves it.
    const Case cases[] = {
        {{620, 960}, {0.5f, 0}}, {{540, 800}, {0, -1}}, {{1000, 1420}, {0.7071f, 0.7071f}}};
    Down({540, 960});
    EXPECT_EQ(j->direction(), glm::vec2(0));
    for (const auto& c : cases) {
        Move(c.at);
        EXPECT_NEAR(j->horizontal(), c.dir.x, 1e-3f);
        EXPECT_NEAR(j->vertical(), c.dir.y, 1e-3f);
    }
    EXPECT_NEAR(glm::length(j->handle->anchoredPosition), 160.0f, 0.01f) << "stops at the rim";
    Up({1000, 1420});
    EXPECT_FALSE(j->isHeld());
    EXPECT_EQ(j->direction(), glm::vec2(0));
    EXPECT_EQ(j->handle->anchoredPosition, glm::vec2(0));

    j->axisOptions = Joystick::AxisOptions::Horizontal;
    j->deadZone = 0.2f;
    // The offset is (20, 140). The horizontal lock drops the 140 first, and 20 / 160 = 0.125 is
    // under the 0.2 dead zone. Testing the dead zone before the lock would see a length near 0.88
    // and let the movement through.
    Down({560, 1100});
    EXPECT_EQ(j->direction(), glm::vec2(0)) << "inside the dead zone after the axis lock";
    Move({700, 1100});
    EXPECT_NEAR(j->horizontal(), 1.0f, 1e-3f);
    EXPECT_EQ(j->vertical(), 0.0f);
    Up({700, 1100});
}

TEST_F(WidgetsTest, LayoutGroupsPlaceTheirChildren) {
    RectTransform* col = Box(canvas, "column", {540, 960}, {400, 1000}); // top at 1460
    auto* v = col->object().AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 20};
    v->spacing = 15;
    // The children need 440 of the 1000 units of height; with expansion off, the rest stays empty
    // below them and the heights remain the preferred ones.
    v->childForceExpandHeight = false;
    v->childControlWidth = true;
    v->childControlHeight =
        true; // heights from preferred sizes (the rect's own, or a LayoutElement)
    v->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> kids;
    for (float h : {100.0f, 50.0f, 200.0f}) {
        RectTransform* k = MakeRect(col, "k");
        k->sizeDelta = {80, h};
        kids.push_back(k);
    }
    // The element's 70 takes the place of the rect's own 50 for this child only.
    auto* le = kids[1]->object().AddComponent<LayoutElement>();
    le->preferredHeight = 70;
    Frame();
    // Tops run down from 1460 - 20 padding = 1440. The next is 1440 - 100 - 15 = 1325, then 1325 -
    // 70 - 15 = 1240.
    const float tops[] = {1440, 1325, 1240};
    const float heights[] = {100, 70, 200};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Rect r = kids[static_cast<std::size_t>(i)]->screenRect();
        EXPECT_NEAR(r.y + r.h, tops[i], 0.01f);
        EXPECT_NEAR(r.h, heights[i], 0.01f);
        EXPECT_NEAR(r.x, 350, 0.01f); // widths controlled: 380 inside the padding
        EXPECT_NEAR(r.w, 380, 0.01f);
    }
    EXPECT_NEAR(v->PreferredSize().y, 20 + 100 + 70 + 200 + 2 * 15 + 20, 0.01f);

    // A fitter sizes the column to that.
    col->object().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    EXPECT_NEAR(col->rect().h, 440, 0.01f);

    RectTransform* grid = Box(canvas, "grid", {540, 500}, {700, 400});
    auto* g = grid->object().AddComponent<GridLayoutGroup>();
    g->cellSize = {200, 100};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect(grid, "c"));
    cells[2]->object().SetActive(false); // inactive children take no slot
    Frame();
    // Block of 3 x 200 + 2 x 10 = 620 centred in 700: x from 230; top row at y 700.
    const glm::vec2 corners[] = {{230, 600}, {440, 600}, {650, 600}, {230, 490}};
    // Cell 2 is inactive, so cell 3 moves up into the third slot and cell 4 wraps to the second
    // row.
    const int live[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(live[i]);
        Rect r = cells[static_cast<std::size_t>(live[i])]->screenRect();
        EXPECT_NEAR(r.x, corners[i].x, 0.01f);
        EXPECT_NEAR(r.y, corners[i].y, 0.01f);
        EXPECT_NEAR(r.w, 200, 0.01f);
    }
}

TEST_F(WidgetsTest, UiTweensReachTheirTargetsAndDieWithTheObject) {
    Image* img = MakeImage(canvas, "fade");
    RectTransform& rt = RectOf(img->object());
    auto* group = img->object().AddComponent<CanvasGroup>();
    img->type = Image::Type::Filled;
    img->fillAmount = 0;
    DOFade(*img, 0.0f, 0.5f);
    DOFade(*group, 0.25f, 0.5f);
    DOFillAmount(*img, 1.0f, 0.5f);
    DOAnchorPos(rt, {100, 200}, 0.5f);
    DOSizeDelta(rt, {300, 40}, 0.5f);
    DOColor(*MakeText(canvas, "t", "x"), {1, 0, 0, 1}, 0.5f);
    // The forty frames must outlast the half-second tweens, because the checks below compare
    // exactly and hold only once the end values are set.
    Frame(40);
    EXPECT_EQ(img->color.a, 0.0f);
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(img->fillAmount, 1.0f);
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(100, 200));
    EXPECT_EQ(rt.sizeDelta, glm::vec2(300, 40));

    DOAnchorPosX(rt, 500, 1.0f);
    Frame(10);
    // The tween of one second is still running here, with its target gone. The pointers and the
    // reference to the image's parts are not used after this line.
    world.Destroy(&img->object());
    Frame(80); // the tween runs out quietly
    EXPECT_EQ(world.tweens().Count(), 0);
}

} // namespace
} // namespace engine::ui
