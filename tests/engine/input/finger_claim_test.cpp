/*
 * Plays short scripts of pointer events through a real InputSystem and checks what a FingerClaim
 * tells its owner each frame. Events are pushed, BeginFrame turns them into touches, and Read
 * turns those into one step. The claim keeps its holder between frames, so a script's frames
 * depend on the ones before.
 */
#include "engine/input/finger_claim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FingerClaim;
using engine::InputSystem;
using engine::PointerEvent;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The claim takes only touches that begin in the bottom half of a 1000 px screen.
bool Bottom(glm::vec2 p) {
    return p.y < 500.0f;
}

// One frame: the events pushed before it and the step the owner must see.
struct Frame {
    std::vector<PointerEvent> events;
    FingerClaim::Step step;
};

// The name shows only in the table; the generated test names use the index.
struct Script {
    const char* name;
    std::vector<Frame> frames;
};

using S = FingerClaim::Step;
// The helpers fix x at 100 because Bottom looks only at y, so a script needs to say just which
// half the finger is in.
PointerEvent Down(int id, float y) {
    return {id, PointerEvent::Down, {100, y}};
}
PointerEvent Move(int id, float y) {
    return {id, PointerEvent::Move, {100, y}};
}
PointerEvent Up(int id, float y) {
    return {id, PointerEvent::Up, {100, y}};
}

// The numbers are pointer ids, while the claim sees the finger ids that InputSystem hands out. A
// frame without events gives None even though the finger is still held. Bottom matters only for
// taking: a holder that moves to 900 still gives Moved and Released. Cancel gives Lost, so an
// owner can drop the action instead of finishing it.
const Script kScripts[] = {
    {"a finger on the other half never takes the claim",
     {{{Down(1, 800)}, S::None}, {{Move(1, 100)}, S::None}, {{Up(1, 100)}, S::None}}},
    {"the holder's moves and lift reach the owner",
     {{{Down(1, 100)}, S::Took},
      {{Move(1, 120)}, S::Moved},
      {{}, S::None},
      {{Up(1, 130)}, S::Released}}},
    {"a second finger on the same half is ignored while the first holds",
     {{{Down(1, 100)}, S::Took},
      {{Down(2, 200)}, S::None},
      {{Up(2, 200)}, S::None},
      {{Move(1, 150)}, S::Moved}}},
    {"another finger's lift does not release the holder",
     {{{Down(1, 100), Down(2, 800)}, S::Took},
      {{Up(2, 800)}, S::None},
      {{Up(1, 100)}, S::Released}}},
    {"the holder may leave its half and still release",
     {{{Down(1, 100)}, S::Took}, {{Move(1, 900)}, S::Moved}, {{Up(1, 900)}, S::Released}}},
    {"after a release the next touch on the half takes it",
     {{{Down(1, 100)}, S::Took}, {{Up(1, 100)}, S::Released}, {{Down(2, 50)}, S::Took}}},
    {"a cancelled holder is lost, not released",
     {{{Down(1, 100)}, S::Took},
      {{{1, PointerEvent::Cancel, {0, 0}}}, S::Lost},
      {{Down(2, 50)}, S::Took}}},
};

class FingerClaimScript : public ::testing::TestWithParam<Script> {};

TEST_P(FingerClaimScript, StepsFollowOnlyTheHoldingFinger) {
    InputSystem input;
    FingerClaim claim;
    const Script& s = GetParam();
    // Finger ids start at 0, so -1 matches none, and a step about a finger before any Took fails
    // below.
    int holder = -1;
    for (size_t i = 0; i < s.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        for (const PointerEvent& e : s.frames[i].events)
            input.Push(e);
        // Touches change only here, so the frame's events must be pushed first and Read must come
        // after.
        input.BeginFrame(kDt);
        const FingerClaim::Result r = claim.Read(input.touches(), Bottom);
        EXPECT_EQ(r.step, s.frames[i].step);
        // Every step after the take is about the finger that took it.
        if (r.step == S::Took) {
            holder = r.touch.fingerId;
        } else if (r.step != S::None) {
            EXPECT_EQ(r.touch.fingerId, holder);
        }
    }
}

// Test names in gtest may hold only letters, digits and underscores, so the scripts' own names,
// with spaces and apostrophes, cannot be used.
INSTANTIATE_TEST_SUITE_P(Scripts, FingerClaimScript, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return "Script" + std::to_string(info.index); });

TEST(FingerClaim, AFingerThatVanishesWithoutALiftIsLost) {
    InputSystem input;
    FingerClaim claim;
    input.Push(Down(1, 100));
    input.BeginFrame(kDt);
    ASSERT_EQ(claim.Read(input.touches(), Bottom).step, S::Took);
    // The empty list has no Ended or Canceled touch for the holder. The claim must notice the
    // absence itself, or it would stay held and block later fingers.
    EXPECT_EQ(claim.Read({}, Bottom).step, S::Lost);
    EXPECT_FALSE(claim.held());
}

} // namespace
