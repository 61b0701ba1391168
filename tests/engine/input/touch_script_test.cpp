/*
 * Checks scripted touch input from both ends: scripts built in code with Drag and Tap, and scripts
 * parsed from text by Read. In both, Feed(in, now) hands the input system the events due by now
 * and returns how many there were. Where a test looks at touches(), it calls Feed first and
 * BeginFrame second, so the frame picks up what was just fed.
 */
#include "engine/input/input.h"
#include "engine/input/touch_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using engine::InputSystem;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::TouchScript;

TEST(TouchScript, FeedsEventsWhenDueInTimeOrder) {
    TouchScript s;
    // Four moves spread over 0.2 s fall 0.05 s apart. With the down and the up that makes six
    // events, and the tap's two bring size() to 8.
    s.Drag(0.5, 0.7, {0, 0}, {100, 0}, 4, 2);
    s.Tap(0.1, {10, 10}); // added later, due earlier
    InputSystem in;
    EXPECT_EQ(s.Feed(in, 0.05), 0);
    EXPECT_EQ(s.Feed(in, 0.1), 1);
    // Feeding the same time again yields nothing, because an event is handed over only once.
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
            // A Stationary entry between two moves would split the run of Moved and break the
            // three-entry list expected below.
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

TEST(TouchScript, ReadsTimedLinesSkippingCommentsAndBlanks) {
    std::istringstream text("# two fingers held, one lifted\n"
                            "0.5 1 down 100 200\n"
                            "\n"
                            "0.2 2 down 300 400.5  # added later, due earlier\n"
                            "1 1 move 110 210\n"
                            "1.5 1 up 110 210\n");
    std::string error;
    auto s = TouchScript::Read(text, error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->size(), 4u);
    InputSystem in;
    // Only the 0.2 down is due, although its line stands after the 0.5 one in the text.
    EXPECT_EQ(s->Feed(in, 0.3), 1);
    in.BeginFrame(1.0f / 60);
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].position, glm::vec2(300, 400.5f));
    EXPECT_EQ(s->Feed(in, 2.0), 3);
    EXPECT_TRUE(s->Done());
}

TEST(TouchScript, ABadLineIsRefusedByNumber) {
    for (const char* bad :
         {"0.5 1 press 10 10", "0.5 1 down 10", "0.5 one down 10 10", "-1 1 down 10 10",
          "0.5 1 down 10 10 extra", "inf 1 down 1 1", "0.5 1 down nan 10"}) {
        SCOPED_TRACE(bad);
        // The good first line makes the reader count: an error that named the first line, or no
        // line, would fail.
        std::istringstream text(std::string("0 0 down 1 1\n") + bad + "\n");
        std::string error;
        EXPECT_FALSE(TouchScript::Read(text, error).has_value());
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}
