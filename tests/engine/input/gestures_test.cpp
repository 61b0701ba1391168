/*
 * Plays timed touch scripts at 60 frames a second and checks which gesture events come out. Each
 * frame feeds the script's due events to an InputSystem, begins its frame and then updates
 * Gestures from the resulting touches. Handlers added once count the events and keep copies of
 * tapped and swiped fingers, which the tests read after the run.
 */
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"

#include <gtest/gtest.h>

using engine::Gestures;
using engine::InputSystem;
using engine::PointerEvent;
using engine::TouchScript;

namespace {

struct Counts {
    int down = 0, update = 0, up = 0, tap = 0, swipe = 0;
    bool operator==(const Counts&) const = default;
};

// Runs a script at 60 fps for `seconds`, counting each gesture event.
class GestureRun {
public:
    // The handlers capture this, so a run must stay where it was built; a copy or move would leave
    // them counting into the old object.
    explicit GestureRun(TouchScript script) : script_(std::move(script)) {
        g.OnFingerDown.Add([this](const Gestures::Finger&) { ++counts.down; });
        g.OnFingerUpdate.Add([this](const Gestures::Finger&) { ++counts.update; });
        g.OnFingerUp.Add([this](const Gestures::Finger&) { ++counts.up; });
        g.OnFingerTap.Add([this](const Gestures::Finger& f) {
            ++counts.tap;
            taps.push_back(f);
        });
        g.OnFingerSwipe.Add([this](const Gestures::Finger& f) {
            ++counts.swipe;
            swipes.push_back(f);
        });
    }
    // The argument is an end time measured from the start of the script, not a length. A second
    // call goes on from where the first stopped. An empty overUi is passed on as it is.
    void Run(double seconds, const std::function<bool(glm::vec2)>& overUi = {}) {
        const float dt = 1.0f / 60.0f;
        for (; now_ < seconds; now_ += dt) {
            // The order matters: events fed after BeginFrame would reach the gestures one frame
            // late.
            script_.Feed(in, now_);
            in.BeginFrame(dt);
            g.Update(in, dt, overUi);
        }
    }

    InputSystem in;
    Gestures g;
    Counts counts;
    // Copies, because a finger leaves fingers() after its lift and could not be looked at once the
    // run is over.
    std::vector<Gestures::Finger> taps, swipes;

private:
    TouchScript script_;
    double now_ = 0;
};

} // namespace

// The cases close in on the limits from both sides: 15 px of travel is still a tap, 35 px is
// neither, and 120 px within 0.15 s is a swipe. Holding still for 0.5 s is too long for a tap, and
// 300 px over 0.7 s is too slow for a swipe.
TEST(Gestures, TapSwipeOrHold) {
    const glm::vec2 p{200, 200};
    const struct {
        const char* name;
        TouchScript script;
        int tap, swipe;
    } cases[] = {
        {"tap", TouchScript().Tap(0.1, p), 1, 0},
        {"tap with a small wobble", TouchScript().Drag(0.1, 0.2, p, p + glm::vec2(15, 0), 3), 1, 0},
        {"quick long drag is a swipe", TouchScript().Drag(0.1, 0.25, p, p + glm::vec2(0, 120), 5),
         0, 1},
        {"quick short drag is neither", TouchScript().Drag(0.1, 0.2, p, p + glm::vec2(35, 0), 3), 0,
         0},
        {"slow drag is neither", TouchScript().Drag(0.1, 0.8, p, p + glm::vec2(300, 0), 20), 0, 0},
        {"hold is neither",
         TouchScript().Add(0.1, 0, PointerEvent::Down, p).Add(0.6, 0, PointerEvent::Up, p), 0, 0},
        {"canceled is neither",
         TouchScript().Add(0.1, 0, PointerEvent::Down, p).Add(0.15, 0, PointerEvent::Cancel, p), 0,
         0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GestureRun r(c.script);
        // The last event of any case is at 0.8 s, so by 1.5 s each finger has been lifted and the
        // list must be empty.
        r.Run(1.5);
        EXPECT_EQ(r.counts.down, 1);
        // This holds for the canceled touch too: it gets its up event, but no tap or swipe.
        EXPECT_EQ(r.counts.up, 1);
        EXPECT_EQ(r.counts.tap, c.tap);
        EXPECT_EQ(r.counts.swipe, c.swipe);
        EXPECT_GE(r.counts.update, 1);
        EXPECT_TRUE(r.g.fingers().empty());
    }
}

TEST(Gestures, SwipeCarriesItsTravel) {
    GestureRun r(TouchScript().Drag(0.1, 0.2, {100, 100}, {100, 400}, 4));
    r.Run(0.5);
    ASSERT_EQ(r.swipes.size(), 1u);
    // The travel runs from the first point to the last, 400 - 100 = 300 in y, not just over the
    // last frame.
    EXPECT_EQ(r.swipes[0].SwipeScreenDelta(), glm::vec2(0, 300));
    EXPECT_EQ(r.swipes[0].startScreenPosition, glm::vec2(100, 100));
    EXPECT_FALSE(r.swipes[0].set);
}

TEST(Gestures, UpdateRunsEveryFrameAFingerIsDownIncludingTheFirst) {
    GestureRun r(TouchScript().Add(0.0, 0, PointerEvent::Down, {1, 1}));
    // Frames start at 0, 1/60 and so on up to 10/60. Ending half a frame later keeps rounding in
    // the summed time from adding or losing one.
    r.Run(10.5 / 60.0); // 11 frames, the finger is down in all of them
    EXPECT_EQ(r.counts.down, 1);
    EXPECT_EQ(r.counts.update, 11);
    ASSERT_EQ(r.g.fingers().size(), 1u);
    // Age is 0 in the first frame, so 11 frames give 10 steps.
    EXPECT_NEAR(r.g.fingers()[0].age, 10.0f / 60.0f, 1e-4);
}

TEST(Gestures, TapCountAndStartedOverGui) {
    TouchScript s;
    s.Tap(0.1, {50, 50}).Tap(0.4, {52, 50}).Tap(1.5, {50, 50});
    s.Tap(2.0, {900, 1800}, 1);
    GestureRun r(s);
    r.Run(2.5, [](glm::vec2 p) { return p.y > 1000; });
    ASSERT_EQ(r.taps.size(), 4u);
    EXPECT_EQ(r.taps[0].tapCount, 1);
    EXPECT_EQ(r.taps[1].tapCount, 2);
    EXPECT_EQ(r.taps[2].tapCount, 1); // more than 0.5 s later
    EXPECT_FALSE(r.taps[2].startedOverGui);
    EXPECT_TRUE(r.taps[3].startedOverGui);
}

// The first finger rests from 0 to 0.5 s, too long for a tap, so the only tap is the second
// finger's. It has index 1 because index 0 is still taken.
TEST(Gestures, TwoFingersAreTrackedApart) {
    TouchScript s;
    s.Add(0.0, 1, PointerEvent::Down, {100, 100});
    s.Tap(0.1, {500, 1500}, 2);
    s.Add(0.5, 1, PointerEvent::Up, {100, 100});
    GestureRun r(s);
    r.Run(1.0);
    EXPECT_EQ(r.counts.down, 2);
    EXPECT_EQ(r.counts.up, 2);
    ASSERT_EQ(r.taps.size(), 1u);
    EXPECT_EQ(r.taps[0].index, 1);
    EXPECT_EQ(r.taps[0].screenPosition, glm::vec2(500, 1500));
}
