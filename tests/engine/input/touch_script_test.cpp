#include "engine/input/input.h"
#include "engine/input/touch_script.h"

#include <gtest/gtest.h>

using engine::InputSystem;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::TouchScript;

TEST(TouchScript, FeedsEventsWhenDueInTimeOrder) {
    TouchScript s;
    s.Drag(0.5, 0.7, {0, 0}, {100, 0}, 4, 2);
    s.Tap(0.1, {10, 10}); // added later, due earlier
    InputSystem in;
    EXPECT_EQ(s.Feed(in, 0.05), 0);
    EXPECT_EQ(s.Feed(in, 0.1), 1);
    EXPECT_EQ(s.Feed(in, 0.1), 0);
    EXPECT_EQ(s.Feed(in, 0.2), 1);
    EXPECT_EQ(s.Feed(in, 0.61), 3); // down, moves at 0.55 and 0.6
    EXPECT_FALSE(s.Done());
    EXPECT_EQ(s.Feed(in, 1.0), 3); // moves at 0.65 and 0.7, then up
    EXPECT_TRUE(s.Done());
    EXPECT_EQ(s.size(), 8u);
}

TEST(TouchScript, DragThroughTheInputSystem) {
    TouchScript s;
    s.Drag(0.0, 0.5, {0, 0}, {300, 600}, 10);
    InputSystem in;
    std::vector<TouchPhase> phases;
    glm::vec2 last{-1};
    double now = 0;
    for (int frame = 0; frame < 60; ++frame, now += 1.0 / 60) {
        s.Feed(in, now);
        in.BeginFrame(1.0f / 60);
        for (auto& t : in.touches()) {
            if (t.phase == TouchPhase::Stationary)
                continue; // frames between moves
            if (phases.empty() || phases.back() != t.phase)
                phases.push_back(t.phase);
            last = t.position;
        }
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(last, glm::vec2(300, 600));
}
