/*
 * Drives a Monkey, which makes up touches from a seed, against an InputSystem and checks the
 * touches that come out. In each frame Step pushes the monkey's events and BeginFrame makes them
 * visible, so the two must run in that order. Some tests compare whole runs as text; the others
 * play minutes of frames, follow each finger from Began to Ended, and finally check that enough
 * happened for the run to mean something.
 */
#include "engine/input/input.h"
#include "engine/input/monkey.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

using engine::InputSystem;
using engine::Monkey;
using engine::ScreenRect;
using engine::TouchPhase;

namespace {

// A 1080 x 1920 screen cut at y = 960; index 0 is the lower half. The tests below use these
// indexes as region numbers.
const std::vector<ScreenRect> kHalves = {{{0, 0}, {1080, 960}}, {{0, 960}, {1080, 1920}}};
constexpr float kDt = 1.0f / 60.0f;

// Writes each touch of each frame as frame:finger:phase:x,y, so two equal strings mean the same
// touches at the same times. With no aims given, SetAims is not called at all.
std::string Trace(std::uint64_t seed, int frames,
                  std::function<std::vector<engine::MonkeyAim>()> aims = {}) {
    InputSystem in;
    Monkey m(seed, kHalves);
    if (aims)
        m.SetAims(std::move(aims));
    std::ostringstream out;
    for (int f = 0; f < frames; ++f) {
        m.Step(in, kDt);
        in.BeginFrame(kDt);
        for (auto& t : in.touches())
            out << f << ':' << t.fingerId << ':' << static_cast<int>(t.phase) << ':' << t.position.x
                << ',' << t.position.y << ' ';
    }
    return out.str();
}

} // namespace

// The run is 20 s long. Two equal empty traces would also match, hence the check that something
// was written.
TEST(Monkey, SameSeedSameTouches) {
    const std::string a = Trace(42, 1200);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Trace(42, 1200));
    EXPECT_NE(a, Trace(43, 1200));
}

TEST(Monkey, FingersStayInTheirRegionAndAlwaysLift) {
    InputSystem in;
    Monkey m(7, kHalves);
    std::map<int, std::pair<int, float>> down; // fingerId -> region, seconds held
    int maxCount = 0, began = 0, taps = 0;
    // Ten minutes of play at 60 frames a second.
    for (int f = 0; f < 36000; ++f) {
        m.Step(in, kDt);
        in.BeginFrame(kDt);
        int downNow = 0;
        for (auto& t : in.touches())
            downNow += t.phase != TouchPhase::Ended;
        maxCount = std::max(maxCount, downNow);
        for (auto& t : in.touches()) {
            if (t.phase == TouchPhase::Began) {
                ++began;
                // Region 1 is only assumed when region 0 does not hold the point; the next line
                // makes sure that the chosen region really does.
                int region = kHalves[0].Contains(t.position) ? 0 : 1;
                ASSERT_TRUE(kHalves[static_cast<std::size_t>(region)].Contains(t.position));
                down[t.fingerId] = {region, 0.0f};
                continue;
            }
            // at() throws if a touch turns up that never had a Began frame.
            auto& [region, held] = down.at(t.fingerId);
            held += kDt;
            ASSERT_TRUE(kHalves[static_cast<std::size_t>(region)].Contains(t.position))
                << "frame " << f;
            // Three frames of slack, because presses and lifts show only at frame borders and held
            // is a sum of frame times.
            ASSERT_LE(held, Monkey::kMaxHoldSeconds + 3 * kDt) << "finger stuck, frame " << f;
            if (t.phase == TouchPhase::Ended) {
                // Counted as a tap when the finger is lifted within 0.2 s and did not move in its
                // last frame.
                if (t.deltaPosition == glm::vec2(0) && held < 0.2f)
                    ++taps;
                down.erase(t.fingerId);
            }
        }
    }
    // The upper limit is the rule; the lower ones show that the run had several fingers at once,
    // many touches and real taps, so the checks above had something to test.
    EXPECT_LE(maxCount, Monkey::kMaxFingers);
    EXPECT_GE(maxCount, 2);
    EXPECT_GT(began, 1000);
    EXPECT_GT(taps, 100);

    m.ReleaseAll(in);
    // The first frame reports the lifts and the second drops the ended touches from the list.
    in.BeginFrame(kDt);
    in.BeginFrame(kDt);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(m.fingersDown(), 0);
}

TEST(Monkey, NoRegionsNoTouches) {
    InputSystem in;
    Monkey m(1, {});
    for (int f = 0; f < 600; ++f) {
        m.Step(in, kDt);
        in.BeginFrame(kDt);
        ASSERT_EQ(in.touchCount(), 0);
    }
}

// Both runs use the same seed, so being offered marks it cannot use must not alter the monkey's
// later choices. The second case has its target inside the lower half, but its start at (-50, -50)
// is in neither region, and the start decides.
TEST(Monkey, MarksThatNoRegionHoldsLeaveTheTouchesAsTheyWere) {
    const std::string plain = Trace(42, 1200);
    const std::vector<std::vector<engine::MonkeyAim>> cases = {
        {},                                            // a game with no marks
        {{{-50.0f, -50.0f}, {540.0f, 100.0f}, 10.0f}}, // a mark off the screen
    };
    for (const auto& marks : cases) {
        SCOPED_TRACE(marks.size());
        EXPECT_EQ(plain, Trace(42, 1200, [&] { return marks; }));
    }
}

TEST(Monkey, AnAimedFingerStartsOnTheMarkHasItsRegionAloneAndHoldsNearItsTarget) {
    // Start and target both lie in the lower half, and the finger may end up to 20 px from the
    // target.
    const engine::MonkeyAim mark{{540.0f, 300.0f}, {540.0f, 80.0f}, 20.0f};
    InputSystem in;
    Monkey m(9, kHalves);
    m.SetAims([&] { return std::vector<engine::MonkeyAim>{mark}; });
    std::map<int, int> regionOf; // fingers down now
    int aimedId = -1, aimed = 0, lowerStarts = 0;
    for (int f = 0; f < 36000; ++f) {
        m.Step(in, kDt);
        in.BeginFrame(kDt);
        for (auto& t : in.touches()) {
            if (t.phase == TouchPhase::Began) {
                const int region = kHalves[0].Contains(t.position) ? 0 : 1;
                if (region == 0) {
                    ++lowerStarts;
                    // While an aimed finger is down, no other touch may begin in the lower half;
                    // the upper half stays free.
                    ASSERT_EQ(aimedId, -1) << "a finger joined a putt, frame " << f;
                }
                // An aimed finger begins exactly on the mark, and that is how the test knows it
                // from an ordinary one.
                if (t.position == mark.from) {
                    // The new finger is put into regionOf only after this loop, so it does not
                    // find itself.
                    for (auto& [id, r] : regionOf)
                        ASSERT_NE(r, 0) << "a putt began beside another finger, frame " << f;
                    aimedId = t.fingerId;
                    ++aimed;
                }
                regionOf[t.fingerId] = region;
            } else if (t.phase == TouchPhase::Ended) {
                if (t.fingerId == aimedId) {
                    EXPECT_LE(glm::length(t.position - mark.toward), mark.spread + 1e-3f);
                    aimedId = -1;
                }
                regionOf.erase(t.fingerId);
            }
        }
    }
    EXPECT_GT(aimed, 50);
    // Fewer aimed touches than touches in the lower half means that ordinary play goes on beside
    // the aimed kind.
    EXPECT_LT(aimed, lowerStarts);
}

// A shared piece (a cue ball) may lie in the half a bot plays: only a mark open to
// any region is taken there, and its pull is not cut at the region's edge.
TEST(Monkey, OnlyAMarkOpenToAnyRegionIsTakenOutsideTheFingersRegion) {
    const std::vector<ScreenRect> bottom = {kHalves[0]};
    for (const bool anyRegion : {false, true}) {
        SCOPED_TRACE(anyRegion);
        // The mark starts at y = 1500, outside the only region, which ends at 960. The spread is
        // 0, so the finger must lift at the target itself, (540, 1800).
        const engine::MonkeyAim mark{{540.0f, 1500.0f}, {540.0f, 1800.0f}, 0.0f, anyRegion};
        InputSystem in;
        Monkey m(3, bottom);
        m.SetAims([&] { return std::vector<engine::MonkeyAim>{mark}; });
        int aimedId = -1, aimed = 0, heldAtTarget = 0;
        for (int f = 0; f < 18000; ++f) {
            m.Step(in, kDt);
            in.BeginFrame(kDt);
            for (auto& t : in.touches()) {
                if (t.phase == TouchPhase::Began && t.position == mark.from) {
                    aimedId = t.fingerId;
                    ++aimed;
                } else if (t.phase == TouchPhase::Ended && t.fingerId == aimedId) {
                    // Adds 1 when the lift is on the target; the small margin is for rounding
                    // only.
                    heldAtTarget += glm::length(t.position - mark.toward) < 1e-3f;
                    aimedId = -1;
                }
            }
        }
        if (anyRegion) {
            EXPECT_GT(aimed, 20);
            // Each aimed pull must reach the target. One cut at the region's edge would lift at y
            // = 960 at most and not be counted.
            EXPECT_EQ(heldAtTarget, aimed);
        } else {
            EXPECT_EQ(aimed, 0);
        }
    }
}
