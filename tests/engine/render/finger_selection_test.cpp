/*
 * Checks how fingers select sprites, by pushing pointer events into the world and running a frame
 * after each. Every piece writes its name and a mark to one shared string: + for selected, ^ for
 * finger lifted and - for deselected. Comparing that string checks which callbacks ran and in what
 * order. Selection carries over from one step to the next, so the steps cannot be reordered
 * freely.
 */
#include "engine/render/finger_selection.h"

#include "scene_fixture.h"

#include <string>

namespace engine {
namespace {

using testing::SceneTest;

class Selection : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the camera is made in the scene that it prepares.
        SceneTest::SetUp();
        cam = MakeCamera();
    }
    // A selectable sprite that records what happens to it.
    FingerSelectable* Piece(const char* name, glm::vec3 at, int order = 0) {
        // A 2 by 2 sprite reaches one unit to each side of its position, which decides the pieces
        // a press can hit.
        SpriteRenderer* s = MakeSprite(name, at, glm::vec4(1.0f), {2, 2});
        s->sortingOrder = order;
        FingerSelectable* f = s->object().AddComponent<FingerSelectable>();
        // The callbacks run after this function has returned, so they hold their own copy of the
        // name.
        std::string n = name;
        f->OnSelect.Add([this, n](const Finger&) { events += n + "+ "; });
        f->OnSelectUp.Add([this, n](const Finger&) { events += n + "^ "; });
        f->OnDeselect.Add([this, n] { events += n + "- "; });
        return f;
    }
    glm::vec2 Screen(glm::vec3 world) { return glm::vec2(cam->WorldToScreenPoint(world)); }
    void Down(int id, glm::vec3 at) {
        world.input().Push({id, PointerEvent::Down, Screen(at)});
        // The event is only queued by the push. The frame lets the selector handle it before the
        // test looks at the result.
        Frames(1);
    }
    void Up(int id, glm::vec3 at) {
        world.input().Push({id, PointerEvent::Up, Screen(at)});
        Frames(1);
    }

    Camera* cam = nullptr;
    std::string events;
};

TEST_F(Selection, AFingerSelectsTheTopmostPieceAndItsLiftIsReported) {
    FingerSelectable* low = Piece("low", {0, 0, 0}, 0);
    FingerSelectable* high = Piece("high", {1, 0, 0}, 1);
    Piece("far", {-3, 3, 0});
    ASSERT_NE(world.GetSystem<FingerSelector>(), nullptr) << "added by the first selectable";

    struct Step {
        const char* what;
        bool down;
        glm::vec3 at;
        const char* events;
    };
    // Low covers x from -1 to 1 and high from 0 to 2, so 0.5 hits both and -0.8 only low. Lifting
    // a finger does not deselect by default, which is why "high- " appears only at the next pick.
    // Picking the selected piece again reports a new select without a deselect.
    const Step steps[] = {
        {"overlap: the higher order wins", true, {0.5f, 0, 0}, "high+ "},
        {"lift", false, {0.5f, 0, 0}, "high^ "},
        {"a new pick drops the released one", true, {-0.8f, 0, 0}, "high- low+ "},
        {"lift elsewhere still reaches it", false, {4, 4, 0}, "low^ "},
        {"empty space keeps the selection", true, {4, -4, 0}, ""},
        {"", false, {4, -4, 0}, ""},
        {"reselecting the same piece", true, {-0.8f, 0, 0}, "low+ "},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        events.clear();
        s.down ? Down(0, s.at) : Up(0, s.at);
        EXPECT_EQ(events, s.events);
    }
    EXPECT_TRUE(low->isSelected());
    EXPECT_FALSE(high->isSelected());
}

TEST_F(Selection, TwoPlayersHoldTheirOwnPieces) {
    FingerSelectable* red = Piece("red", {0, -3, 0});
    FingerSelectable* blue = Piece("blue", {0, 3, 0});
    Down(1, {0, -3, 0});
    Down(2, {0, 3, 0});
    EXPECT_TRUE(red->isSelected());
    EXPECT_TRUE(blue->isSelected());
    // Selections are kept per finger, so the second press does not drop the first finger's piece.
    EXPECT_NE(red->selectingFinger(), blue->selectingFinger());
    events.clear();
    Up(2, {0, 3, 0});
    EXPECT_EQ(events, "blue^ ");
    EXPECT_TRUE(red->isSelected());
}

TEST_F(Selection, InterfaceDisabledPiecesAndForwardedFingers) {
    FingerSelectable* p = Piece("p", {0, 0, 0});
    p->deselectOnUp = true;
    FingerSelector& sel = FingerSelector::Ensure(world);

    sel.overUi = [](glm::vec2) { return true; };
    Down(0, {0, 0, 0});
    Up(0, {0, 0, 0});
    EXPECT_EQ(events, "") << "a finger over the interface selects nothing";
    // Without this function no point counts as interface, so the following presses reach the piece
    // again.
    sel.overUi = nullptr;

    p->setEnabled(false);
    Down(0, {0, 0, 0});
    Up(0, {0, 0, 0});
    EXPECT_EQ(events, "") << "a disabled selectable is not hit";
    p->setEnabled(true);

    Down(0, {0, 0, 0});
    Up(0, {0, 0, 0});
    EXPECT_EQ(events, "p+ p^ p- ") << "deselectOnUp";

    events.clear();
    sel.selectOnFingerDown = false;
    Down(0, {0, 0, 0});
    EXPECT_EQ(events, "");
    // This finger never went through the input queue. SelectAt works from its index and screen
    // position alone, even with selection on finger down switched off.
    Finger tap;
    tap.index = 9;
    tap.screenPosition = Screen({0.5f, 0.5f, 0});
    EXPECT_EQ(sel.SelectAt(world, tap), p) << "a forwarded tap selects";
    EXPECT_EQ(p->selectingFinger(), 9);
    tap.screenPosition = Screen({5, 5, 0});
    // A miss returns null but leaves p selected, and the deselect expected at the end depends on
    // that.
    EXPECT_EQ(sel.SelectAt(world, tap), nullptr);

    events.clear();
    p->object().SetActive(false);
    EXPECT_EQ(events, "p- ") << "hiding a selected piece deselects it";
}

} // namespace
} // namespace engine
