/*
 * Checks the easing curves, which map progress 0..1 to an eased value, and the lookup of a curve
 * by name. Some tests walk the whole enum by index and test rules that hold for every curve, such
 * as exact end points and mirror symmetry. Others compare single curves with values worked out by
 * hand. Symmetry alone would miss a whole family that is wrong in a consistent way, so the two
 * kinds complement each other.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Relies on the enum values running without gaps from 0 to kEaseCount - 1.
Ease At(int i) {
    return static_cast<Ease>(i);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(std::string(EaseName(At(i))));
        // Compared exactly, without a tolerance: a tween that ends on 0.9999999 would not land on
        // its target.
        EXPECT_EQ(Evaluate(At(i), 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(At(i), 1.0f), 1.0f);
        // Outside the range and NaN clamp to the ends.
        EXPECT_EQ(Evaluate(At(i), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(At(i), 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(At(i), std::nanf("")), 0.0f);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.0625 =
    // 0.125, and InExpo at 0.5 is 2 to the power of -5 = 0.03125. The bounce curve is pieced
    // together from four arcs, and its rows at 0.25, 0.5, 0.8 and 0.95 hit one arc each.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 1.0f / 3.0f, 1.0f - std::cos(3.14159265f / 6.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// In(t) == 1 - Out(1 - t) for every family, and every InOut is point-symmetric about
// the middle: a swapped or mistyped formula breaks one of the two.
TEST(Easing, FamiliesAreMirrorImages) {
    // Value 0 belongs to no family. After it come groups of three in the order In, Out, InOut, so
    // family 1 uses the values 4, 5 and 6. A new curve must keep this layout.
    for (int family = 0; family < (kEaseCount - 1) / 3; ++family) {
        const Ease in = At(1 + 3 * family);
        const Ease out = At(2 + 3 * family);
        const Ease inOut = At(3 + 3 * family);
        SCOPED_TRACE(std::string(EaseName(in)));
        // Samples near 0.05, 0.15 and so on up to 0.95 fall on both sides of the middle, so both
        // halves of an InOut formula are used.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(Evaluate(inOut, t), 1.0f - Evaluate(inOut, 1.0f - t), 1e-5f) << "t=" << t;
        }
    }
}

TEST(Easing, BackAndElasticOvershoot) {
    // Users of these curves must accept values outside 0..1. Bounce is the exception checked
    // below: it stays in the range, apart from a small rounding margin at the top.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
}

TEST(Easing, NamesParseInTheUsualSpellings) {
    struct Case {
        const char* name;
        std::optional<Ease> expected;
    };
    // Case, underscores, hyphens, outer spaces and a leading "ease" do not matter. The rest must
    // match a whole name, so "ease" alone and "OutQuadX" give no result.
    const Case cases[] = {
        {"OutQuad", Ease::OutQuad},
        {"outquad", Ease::OutQuad},
        {"easeOutQuad", Ease::OutQuad},
        {"EASE_OUT_QUAD", Ease::OutQuad},
        {"InOutQuint", Ease::InOutQuint},
        {"easeInOutSine", Ease::InOutSine},
        {"Linear", Ease::Linear},
        {"linear", Ease::Linear},
        {" out-bounce ", Ease::OutBounce},
        {"InElastic", Ease::InElastic},
        {"", std::nullopt},
        {"ease", std::nullopt},
        {"Wobble", std::nullopt},
        {"OutQuadX", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseFromName(c.name), c.expected);
    }
    // The names the engine prints itself must lead back to the same value.
    for (int i = 0; i < kEaseCount; ++i)
        EXPECT_EQ(EaseFromName(EaseName(At(i))), At(i));
}

} // namespace
} // namespace engine
