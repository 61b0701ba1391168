/*
 * Checks how InputSystem turns pushed pointer and key events into the state of each frame: touches
 * with phases, the mouse that follows finger 0, and keys. Events are queued by the Push calls and
 * take effect at BeginFrame, so each test pushes first, begins a frame and then reads. A press and
 * its release pushed together are spread over two frames, so that neither is missed. The last test
 * reads the same state through the static Input calls.
 */
#include "engine/input/input.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <sstream>

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::PointerEvent;
using engine::TouchPhase;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The default place is for events where only the phase matters. Down and Up share it, so a lift
// adds no movement.
PointerEvent Down(int id, float x = 10, float y = 10) {
    return {id, PointerEvent::Down, {x, y}};
}
PointerEvent Move(int id, float x, float y) {
    return {id, PointerEvent::Move, {x, y}};
}
PointerEvent Up(int id, float x = 10, float y = 10) {
    return {id, PointerEvent::Up, {x, y}};
}
PointerEvent Cancel(int id) {
    return {id, PointerEvent::Cancel, {0, 0}};
}

// This frame's touches as "fingerId+phase" words: "0B 1S".
std::string Phases(const InputSystem& in) {
    std::ostringstream out;
    for (auto& t : in.touches()) {
        // Indexed by the number of the phase, so the letters must stay in the order of TouchPhase:
        // Began, Moved, Stationary, Ended, Canceled.
        const char* p = "BMSEC";
        out << (out.tellp() > 0 ? " " : "") << t.fingerId << p[static_cast<int>(t.phase)];
    }
    return out.str();
}

// The events go in before the frame begins; expect is what Phases must give after it.
struct Frame {
    std::vector<PointerEvent> events;
    std::string expect;
};

// Collects all the frames before anything is compared, so a failure prints the whole sequence and
// not just the first wrong frame.
std::vector<std::string> RunFrames(InputSystem& in, const std::vector<Frame>& frames) {
    std::vector<std::string> seen;
    for (auto& f : frames) {
        for (auto& e : f.events)
            in.Push(e);
        in.BeginFrame(kDt);
        seen.push_back(Phases(in));
    }
    return seen;
}

std::vector<std::string> Expected(const std::vector<Frame>& frames) {
    std::vector<std::string> v;
    for (auto& f : frames)
        v.push_back(f.expect);
    return v;
}

} // namespace

// A touch has one phase per frame, so down, up and down pushed together come out as B, E, B over
// three frames. Waiting holds up only that pointer: when 2 goes down and up and 1 lifts in one
// frame, 1 ends at once ("0E 1B") and 2 ends in the next. After pointer 7 lifts, its finger id 0
// is free for pointer 9, which is listed after finger 1 because it came later. A move to the same
// place gives S, not M.
TEST(InputPhases, SequencesOverFrames) {
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"down and up in one frame", {{{Down(1), Up(1)}, "0B"}, {{}, "0E"}, {{}, ""}}},
        {"held, still, moved, lifted",
         {{{Down(1)}, "0B"},
          {{}, "0S"},
          {{Move(1, 20, 10)}, "0M"},
          {{Move(1, 20, 10)}, "0S"},
          {{Up(1, 20, 10)}, "0E"},
          {{}, ""}}},
        {"canceled", {{{Down(1)}, "0B"}, {{Cancel(1)}, "0C"}, {{}, ""}}},
        {"down, up, down in one frame",
         {{{Down(1), Up(1), Down(1)}, "0B"}, {{}, "0E"}, {{}, "0B"}, {{}, "0S"}}},
        {"finger ids are reused lowest first",
         {{{Down(7), Down(8)}, "0B 1B"},
          {{Up(7)}, "0E 1S"},
          {{Down(9)}, "1S 0B"},
          {{Down(5)}, "1S 0S 2B"}}},
        {"stray moves and lifts are ignored", {{{Move(3, 1, 1), Up(4)}, ""}, {{}, ""}}},
        {"a second down of a held pointer is a move",
         {{{Down(1)}, "0B"}, {{Down(1, 30, 30)}, "0M"}}},
        {"lift of one finger does not delay another",
         {{{Down(1)}, "0B"}, {{Down(2), Up(2), Up(1)}, "0E 1B"}, {{}, "1E"}, {{}, ""}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new system for each case, so finger ids start again at 0.
        InputSystem in;
        EXPECT_EQ(RunFrames(in, c.frames), Expected(c.frames));
    }
}

// Deltas run from the place reported in the last frame: (1,2) to (4,6) gives (3,4). Moves pushed
// before the touch was first reported leave no delta, since there is no earlier place to measure
// from.
TEST(InputPhases, PositionsAndDeltas) {
    InputSystem in;
    in.Push(Down(1, 0, 0));
    in.Push(Move(1, 1, 2)); // moves before the first frame: Began at the latest point
    in.BeginFrame(0.1f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(1, 2));
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(in.GetTouch(0).deltaTime, 0.0f);

    in.Push(Move(1, 4, 6));
    in.BeginFrame(0.1f);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(3, 4));
    EXPECT_FLOAT_EQ(in.GetTouch(0).deltaTime, 0.1f);

    // A frame without events clears the delta, but its 0.1 s is not lost: it is part of the 0.2 s
    // checked at the lift.
    in.BeginFrame(0.1f);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(0, 0));

    // The lift brings a new place of its own, so the Ended touch must report that last piece of
    // travel, (7,10) - (4,6) = (3,4).
    in.Push(Up(1, 7, 10));
    in.BeginFrame(0.1f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(7, 10));
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(3, 4));
    EXPECT_FLOAT_EQ(in.GetTouch(0).deltaTime, 0.2f); // since it last moved

    // Must exist before the bad call so that it catches the message. An index past the end gives a
    // touch with finger id -1 and an error in the log.
    engine::LogCapture log;
    EXPECT_EQ(in.GetTouch(3).fingerId, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "out of range"));
}

TEST(InputPhases, TapCountRisesForQuickTapsInOnePlace) {
    InputSystem in;
    // One tap takes three frames: down, up, and one for the ended touch to leave the list, so that
    // the next tap is again at index 0. The count is read while the finger is down, as it is
    // already set when the touch begins.
    auto tapAt = [&](float x) {
        in.Push(Down(1, x, 0));
        in.BeginFrame(kDt);
        int count = in.GetTouch(0).tapCount;
        in.Push(Up(1, x, 0));
        in.BeginFrame(kDt);
        in.BeginFrame(kDt);
        return count;
    };
    EXPECT_EQ(tapAt(100), 1);
    EXPECT_EQ(tapAt(105), 2);
    EXPECT_EQ(tapAt(100), 3);
    EXPECT_EQ(tapAt(400), 1); // elsewhere
    // One second without touches. The next tap is at the same place as the last, so only the pause
    // can set its count back to 1.
    for (int i = 0; i < 60; ++i)
        in.BeginFrame(kDt);
    EXPECT_EQ(tapAt(400), 1); // too late
}

// With multi-touch off, a finger that goes down while another is reported stays ignored until it
// is lifted, even if the reported one leaves first. A reported touch has id 0 in every frame here.
// After 4 lifts, finger 5 begins one frame later, unlike with multi-touch on, where a lift and a
// new touch can share a frame.
TEST(InputMultiTouch, OffReportsOnlyTheFirstFinger) {
    InputSystem in;
    in.SetMultiTouchEnabled(false);
    const std::vector<Frame> frames = {
        {{Down(1), Down(2)}, "0B"},
        {{Move(2, 50, 50), Down(3)}, "0S"},
        {{Up(1)}, "0E"},
        {{}, ""}, // 2 and 3 are still down but stay ignored
        {{Move(2, 60, 60)}, ""},
        {{Down(4)}, "0B"},        // a new finger is reported while ignored ones rest
        {{Up(2), Down(2)}, "0S"}, // pressed again while 4 is held: ignored
        {{Up(4), Down(5)}, "0E"}, // the next finger waits for the lift to be seen
        {{}, "0B"},
    };
    EXPECT_EQ(RunFrames(in, frames), Expected(frames));
}

// The button mirrors finger 0: Down and Up each hold for a single frame, and the button already
// reads as not held in the frame that reports Up.
TEST(InputMouse, FollowsFingerZero) {
    InputSystem in;
    in.Push(Down(1, 5, 6));
    in.BeginFrame(kDt);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButton(1));
    EXPECT_EQ(in.mousePosition(), glm::vec2(5, 6));

    in.Push(Down(2, 300, 300)); // finger 1 does not drive the mouse
    in.Push(Move(1, 8, 9));
    in.BeginFrame(kDt);
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.mousePosition(), glm::vec2(8, 9));

    in.Push(Up(1, 8, 9));
    in.BeginFrame(kDt);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    // Pointer 2 still rests on the screen as finger 1, but it does not take over the mouse: the
    // button stays up and the position stays where finger 0 left it.
    in.BeginFrame(kDt);
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0)); // finger 1 is still down
    EXPECT_EQ(in.mousePosition(), glm::vec2(8, 9));
}

// Letter case makes no difference, whether a key is pushed or asked for, and Back answers for
// Escape. Escape is pressed and released within one frame, so its Down shows in the first frame
// and its Up in the second, where it no longer counts as held.
TEST(InputKeys, DownHeldUpAcrossFrames) {
    InputSystem in;
    in.PushKey('A', true);
    in.PushKey(static_cast<int>(KeyCode::Escape), true);
    in.PushKey(static_cast<int>(KeyCode::Escape), false); // press and release in one frame
    in.BeginFrame(kDt);
    EXPECT_TRUE(in.GetKeyDown('a'));
    EXPECT_TRUE(in.GetKey('A'));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(in.GetKeyUp(KeyCode::Escape));

    in.BeginFrame(kDt);
    EXPECT_FALSE(in.GetKeyDown('a'));
    EXPECT_TRUE(in.GetKey('a'));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));

    in.PushKey('a', false);
    in.BeginFrame(kDt);
    EXPECT_TRUE(in.GetKeyUp('a'));
    EXPECT_FALSE(in.GetKey('a'));
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
}

TEST(InputFacade, ForwardsToTheActiveSystemAndIsEmptyWithoutOne) {
    // The active system is shared by the whole process, so clear it first instead of relying on
    // what ran before.
    InputSystem::SetActive(nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    {
        InputSystem in;
        InputSystem::SetActive(&in);
        // Set through the static call, and seen twice: in the system's own flag, and in two
        // fingers down counting as one touch below.
        Input::SetMultiTouchEnabled(false);
        EXPECT_FALSE(in.multiTouchEnabled());
        in.Push(Down(1, 3, 4));
        in.Push(Down(2));
        in.PushKey(' ', true);
        in.BeginFrame(kDt);
        EXPECT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(3, 4));
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    }
    EXPECT_EQ(InputSystem::Active(), nullptr); // a destroyed system is no longer active
}
