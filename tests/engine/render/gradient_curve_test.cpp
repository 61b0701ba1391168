/*
 * Checks that Gradient and AnimationCurve sort their keys, blend linearly between neighbours and
 * hold the end keys outside them. Both are sampled at the same times so that one table covers the
 * two. The second test feeds non-finite keys and counts the warnings through LogCapture.
 */
#include "engine/log/log.h"
#include "engine/render/animation_curve.h"
#include "engine/render/gradient.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GradientAndCurve, EvaluateBlendsBetweenKeysAndHoldsBeyondThem) {
    Gradient g;
    g.SetKeys({{{1, 0, 0}, 0.75f}, {{0, 0, 1}, 0.25f}}, {{1, 0}, {0, 1}}); // keys out of order
    AnimationCurve curve({{1, 10}, {0, 0}, {2, 10}});
    struct Case {
        float t;
        glm::vec4 colour;
        float value;
    };
    // At 0.5 the time is midway between blue at 0.25 and red at 0.75, and alpha has fallen from 1
    // to 0.5. NaN has to give the same result as a time before the first key.
    const Case cases[] = {
        {-1, {0, 0, 1, 1}, 0},  {0.25f, {0, 0, 1, 0.75f}, 2.5f}, {0.5f, {0.5f, 0, 0.5f, 0.5f}, 5},
        {1, {1, 0, 0, 0}, 10},  {1.5f, {1, 0, 0, 0}, 10},        {3, {1, 0, 0, 0}, 10},
        {NAN, {0, 0, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const glm::vec4 got = g.Evaluate(c.t);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.colour[i], 1e-5f);
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f);
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), glm::vec4(1.0f)) << "default: opaque white";
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const glm::vec4 mid = Gradient::Linear({0, 0, 0, 0}, {1, 1, 1, 1}).Evaluate(0.5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-6f);
}

TEST(GradientAndCurve, NonFiniteKeysAreDroppedWithALogLine) {
    Log::SetEcho(false);
    LogCapture log;
    Gradient g;
    // The only alpha key has an infinite time, so none is left and alpha reads as 1 below.
    g.SetKeys({{{NAN, 0, 0}, 0}, {{0, 1, 0}, 0.5f}}, {{1, INFINITY}});
    EXPECT_EQ(g.colorKeys().size(), 1u);
    EXPECT_EQ(g.Evaluate(0.1f), glm::vec4(0, 1, 0, 1));
    AnimationCurve c({{NAN, 1}, {0, 2}});
    EXPECT_EQ(c.length(), 1);
    EXPECT_EQ(c.AddKey(1, INFINITY), -1);
    EXPECT_EQ(c.AddKey(0.5f, 4), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

} // namespace
} // namespace engine
