// Punch and shake: offsets around the start value that end exactly on it.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_fixture.h"

namespace engine::testing_tween {
namespace {

using EffectsTest = TweenFixture;

// Offsets from `start` seen on every frame of a 1/60 s run.
std::vector<glm::vec3> Trace(TweenEngine& e, Prop<glm::vec3>& p, glm::vec3 start, float seconds) {
    std::vector<glm::vec3> out;
    // For 0.5 s this is 30 + 5 = 35 frames. The extra five run past the end and show that the
    // value stays on its start.
    const int frames = static_cast<int>(std::ceil(seconds * 60.0f)) + 5;
    for (int i = 0; i < frames; ++i) {
        e.Update(1.0f / 60.0f, 1.0f / 60.0f);
        out.push_back(p.value - start);
    }
    return out;
}

TEST_F(EffectsTest, PunchSwingsAlongItsStrengthAndReturnsExactly) {
    struct Case {
        int vibrato;
        float elasticity;
        bool swingsBack;
    };
    // The last two rows never cross to the other side of the start: one has elasticity 0, the
    // other has only a single vibration.
    const Case cases[] = {{10, 1.0f, true}, {6, 0.5f, true}, {10, 0.0f, false}, {1, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + " elasticity " +
                     std::to_string(c.elasticity));
        TweenEngine e;
        const glm::vec3 start(1.0f, 2.0f, 3.0f);
        Prop<glm::vec3> p{start};
        e.Punch(p.Get(), p.Set(), glm::vec3(0.0f, 0.5f, 0.0f), 0.5f, c.vibrato, c.elasticity);
        const auto trace = Trace(e, p, start, 0.5f);
        float lowest = 0.0f, highest = 0.0f;
        for (const glm::vec3& d : trace) {
            // The strength points along y only, so the other axes must not move at all, not even
            // by rounding.
            EXPECT_EQ(d.x, 0.0f);
            EXPECT_EQ(d.z, 0.0f);
            lowest = std::min(lowest, d.y);
            highest = std::max(highest, d.y);
        }
        EXPECT_GT(trace.front().y, 0.0f); // first swing goes along the strength
        // The peak must come near the strength of 0.5 but not pass it. The lower bound rules out a
        // punch that hardly moves.
        EXPECT_GT(highest, 0.3f);
        EXPECT_LE(highest, 0.5f + 1e-6f);
        // The small threshold keeps rounding noise from counting as a swing back. Comparing with
        // the flag checks both directions: the swing is there when expected and absent otherwise.
        EXPECT_EQ(lowest < -1e-4f, c.swingsBack);
        // Compared exactly, since a small error left by each punch would add up on a value that is
        // punched again and again.
        EXPECT_TRUE(p.value == start);
    }
}

TEST_F(EffectsTest, ShakeStaysWithinStrengthAndReturnsExactly) {
    struct Case {
        const char* name;
        bool snapping;
        bool fadeOut;
        glm::vec3 strength;
    };
    const Case cases[] = {
        {"fading", false, true, glm::vec3(0.3f, 0.3f, 0.0f)},
        {"steady", false, false, glm::vec3(1.0f, 0.5f, 0.25f)},
        {"snapped", true, true, glm::vec3(4.0f, 4.0f, 4.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine e;
        const glm::vec3 start(0.5f, -1.25f, 10.0f);
        Prop<glm::vec3> p{start};
        // The fixed seed, 42, gives the same offsets in every run, so the limits below cannot fail
        // by chance.
        e.Shake(p.Get(), p.Set(), 1.0f, c.strength, 10, 90.0f, c.snapping, c.fadeOut, 42u);
        const auto trace = Trace(e, p, start, 1.0f);
        float early = 0.0f, late = 0.0f;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            const glm::vec3 d = trace[i];
            for (int axis = 0; axis < 3; ++axis) {
                // The limit holds for each axis separately, so the strength of 0 in the first row
                // keeps z at its start.
                EXPECT_LE(std::fabs(d[axis]), c.strength[axis] + 1e-5f);
                if (c.snapping) {
                    // Snapping rounds the offset and not the value itself: the start has fractions
                    // such as -1.25, and they remain.
                    EXPECT_EQ(d[axis], std::round(d[axis]));
                }
            }
            const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // At 60 frames per second, the first 15 frames are the first quarter of the shake and
            // frames 45 to 59 the last. Fading must make the largest offset of the last quarter
            // smaller than that of the first.
            if (i < 15)
                early = std::max(early, len);
            if (i >= 45 && i < 60)
                late = std::max(late, len);
        }
        EXPECT_GT(early, 0.0f);
        if (c.fadeOut) {
            EXPECT_LT(late, early);
        }
        EXPECT_TRUE(p.value == start);
    }
}

TEST_F(EffectsTest, ShakeRepeatsForTheSameSeed) {
    // Every run has its own engine and property, so the seed is the only thing that can make two
    // traces differ.
    auto run = [](std::uint64_t seed) {
        TweenEngine e;
        Prop<glm::vec3> p{glm::vec3(0.0f)};
        e.Shake(p.Get(), p.Set(), 0.5f, glm::vec3(1.0f), 10, 90.0f, false, true, seed);
        return Trace(e, p, glm::vec3(0.0f), 0.5f);
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// The pulsing-button pattern: a punch, then an endless loop of a pause and the same
// punch; the value is back on its start at the end of every pulse.
TEST_F(EffectsTest, LoopedPunchInSequenceComesBackEveryCycle) {
    const glm::vec3 start(1.0f);
    Prop<glm::vec3> scale{start};
    // Builds a new tween on each call, because the one played alone and the one in the sequence
    // are separate tweens.
    auto punch = [&] {
        return engine.Punch(scale.Get(), scale.Set(), glm::vec3(-0.1f), 0.5f, 6, 0.5f)
            .SetEase(Ease::OutQuint);
    };
    // Takes 0.5 s and is over before the 1.5 s pause of the sequence ends, so the two punches
    // never drive the scale at the same time.
    punch();
    Sequence seq = engine.NewSequence();
    seq.AppendInterval(1.5f).Append(punch()).SetLoops(-1);
    int backOnStart = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        bool moved = false;
        // 16 steps of 0.125 s make 2 s, exactly one cycle of 1.5 s pause and 0.5 s punch. The
        // check after the loop therefore falls on the end of a pulse.
        for (int i = 0; i < 16; ++i) {
            Run(0.125);
            moved = moved || !(scale.value == start);
        }
        EXPECT_TRUE(moved);
        backOnStart += scale.value == start;
    }
    EXPECT_EQ(backOnStart, 3);
    // The punch played alone has finished, and the one inside the endless sequence is not counted
    // by itself.
    EXPECT_EQ(engine.Count(), 1);
}

} // namespace
} // namespace engine::testing_tween
