/*
 * Checks the random draws, integer arithmetic and list comparisons of Helper. The random tests
 * share a fixture that reseeds the engine generator before each test, so a run repeats the same
 * draws. They either gather results in a set and compare it with every value the range allows, or
 * check bounds on each single draw. The arithmetic tests draw nothing and therefore need no
 * fixture.
 */
#include "foundation/utils/duvel_helper.h"

#include "engine/log/log.h"
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using Duvel_Utils::Helper;

class HelperDraws : public ::testing::Test {
protected:
    // A fixed seed keeps the outcome the same from run to run, so tests that expect every value to
    // turn up within a few hundred draws cannot fail by chance.
    void SetUp() override { engine::Random::Engine().Seed(31); }
};

// Equal ends pin the drawn value, which leaves only the rounding visible. 0.125 is exact in
// binary, so 12.5 hundredths is a true tie and goes to the even 12, while 37.5 goes to 38.
TEST_F(HelperDraws, RandomFloatKeepsTwoDecimalsWithHalvesToEven) {
    EXPECT_FLOAT_EQ(Helper::RandomFloatInRange(0.125f, 0.125f), 0.12f);
    EXPECT_FLOAT_EQ(Helper::RandomFloatInRange(0.375f, 0.375f), 0.38f);
    EXPECT_FLOAT_EQ(Helper::RandomFloatInRange(-0.125f, -0.125f), -0.12f);
    for (int i = 0; i < 500; ++i) {
        const float v = Helper::RandomFloatInRange(-3.0f, 5.0f);
        ASSERT_GE(v, -3.0f);
        ASSERT_LE(v, 5.0f);
        // Most two-decimal values have no exact float form, so the scaled value is compared with
        // its nearest whole number under a small tolerance.
        ASSERT_NEAR(v * 100.0f, std::round(v * 100.0f), 1e-3f) << v;
    }
}

TEST_F(HelperDraws, IntegerRangesHonourTheirEnds) {
    struct Case {
        int min, max;
        bool includeMax;
        std::set<int> values;
    };
    // Equal ends return that value even when the maximum is excluded, and reversed ends return -1.
    // In the row from -2 to 0, -1 is an ordinary result. The INT_MAX row matters because an
    // inclusive end computed as max + 1 would overflow.
    const Case cases[] = {
        {5, 5, false, {5}},       {5, 5, true, {5}},
        {6, 5, true, {-1}},       {6, 5, false, {-1}},
        {0, 3, false, {0, 1, 2}}, {0, 3, true, {0, 1, 2, 3}},
        {-2, 0, false, {-2, -1}}, {INT_MAX - 1, INT_MAX, true, {INT_MAX - 1, INT_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(Helper::RandomIntegerInRange(c.min, c.max, c.includeMax));
        // Set equality checks both directions: no value outside the range was drawn, and none
        // inside it was missed.
        EXPECT_EQ(seen, c.values);
    }
}

// The arguments are divisor, lower end and upper end. For 5, 11 and 24 the lower end rounds up to
// 15 and the upper end down to 20, so only those two can be drawn.
TEST_F(HelperDraws, DivisibleDrawsMultiplesBetweenTheRoundedEnds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Helper::RandomDivisibleFor(5, 11, 24));
    EXPECT_EQ(seen, (std::set<int>{15, 20}));
    // From 21 to 19 there is nothing to draw and the result is -5, whereas 10 to 10 still holds
    // one multiple.
    EXPECT_EQ(Helper::RandomDivisibleFor(5, 21, 19), -5);
    EXPECT_EQ(Helper::RandomDivisibleFor(5, 10, 10), 10);
    engine::LogCapture log;
    // A divisor of 0 gives 0 and a warning instead of a division by zero.
    EXPECT_EQ(Helper::RandomDivisibleFor(0, 1, 9), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "divisible number 0"));
}

// The result is an index into the weights. Empty, single and all-zero lists give 0, and an entry
// of weight 0 beside a positive one is not drawn: {1, 0, 1} yields 0 or 2.
TEST_F(HelperDraws, RatioDrawsFollowTheWeights) {
    const std::vector<std::uint16_t> none, one = {5}, zeros = {0, 0}, onlySecond = {0, 3},
                                           skipMiddle = {1, 0, 1};
    EXPECT_EQ(Helper::RandomInRatio(none), 0);
    EXPECT_EQ(Helper::RandomInRatio(one), 0);
    EXPECT_EQ(Helper::RandomInRatio(zeros), 0);
    std::set<int> middle;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Helper::RandomInRatio(onlySecond), 1);
        middle.insert(Helper::RandomInRatio(skipMiddle));
    }
    EXPECT_EQ(middle, (std::set<int>{0, 2}));

    std::set<int> others;
    // The second argument is the count and the first the index to leave out, so 2 of 5 leaves 0,
    // 1, 3 and 4.
    for (int i = 0; i < 300; ++i)
        others.insert(Helper::RandomIgnore(2, 5));
    EXPECT_EQ(others, (std::set<int>{0, 1, 3, 4}));
    // When the ignored index is the only one, or the count is 0, the result is still 0, so callers
    // cannot read 0 as proof that it was allowed.
    EXPECT_EQ(Helper::RandomIgnore(0, 1), 0);
    EXPECT_EQ(Helper::RandomIgnore(3, 0), 0);
    std::set<int> all;
    // Ignoring 9 among three indices excludes nothing, and the full range remains.
    for (int i = 0; i < 200; ++i)
        all.insert(Helper::RandomIgnore(9, 3));
    EXPECT_EQ(all, (std::set<int>{0, 1, 2}));
}

TEST_F(HelperDraws, ChancesAtTheirBounds) {
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Helper::ChanceToGet(100.0f, 100.0f));
        ASSERT_FALSE(Helper::ChanceToGet(-1.0f, 100.0f));
        ASSERT_FALSE(Helper::IsLucky(0));
        ASSERT_TRUE(Helper::IsLucky(1000));
    }
}

// Eight points have slots 45 degrees apart. Each may stray about 5 degrees from its slot and lie
// between 0.4 and 2.0 from the center; the extra 0.01 and 0.6 are slack for rounding.
TEST_F(HelperDraws, DiskPointsSitNearTheirSlotsWithinTheRing) {
    const glm::vec2 center(3.0f, -2.0f);
    const auto points = Helper::RandomDiskPoint(center, 2.0f, 8);
    ASSERT_EQ(points.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const glm::vec2 d = points[static_cast<std::size_t>(i)] - center;
        const float r = std::sqrt(d.x * d.x + d.y * d.y);
        EXPECT_GE(r, 0.4f - 0.01f);
        EXPECT_LE(r, 2.0f + 0.01f);
        float off = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 45.0f * i;
        // Folds the difference into -180 to 180. Slot 7 sits at 315 degrees but atan2 reports
        // about -45, and the raw difference of -360 becomes 0.
        off = std::remainder(off, 360.0f);
        EXPECT_LE(std::fabs(off), 5.0f + 0.6f);
    }
    engine::Random::Engine().Seed(4);
    const auto a = Helper::RandomDiskPoint(1.0f, 2.0f, 3.0f, 5);
    // Seeding again before the second call gives both overloads the same draws, so their points
    // can be compared exactly.
    engine::Random::Engine().Seed(4);
    EXPECT_EQ(a, Helper::RandomDiskPoint(glm::vec2(1.0f, 2.0f), 3.0f, 5));
    EXPECT_TRUE(Helper::RandomDiskPoint(center, 1.0f, 0).empty());
    engine::LogCapture log;
    EXPECT_TRUE(Helper::RandomDiskPoint(center, 1.0f, -2).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "negative point count"));
}

TEST(Helper, PowerFollowsItsSpecialCasesAndWraps) {
    struct Case {
        int number, exponent, result;
    };
    // A negative exponent gives -1, which is also the true result of -1 cubed. Overflow keeps the
    // low 32 bits: 2^31 becomes INT_MIN, 2^32 becomes 0, and 3^21 = 10460353203 becomes
    // 1870418611.
    const Case cases[] = {
        {2, 10, 1024},    {7, 0, 1},   {0, 0, 1},
        {0, 5, 0},        {1, 99, 1},  {-1, 3, -1},
        {-1, 4, 1},       {3, -1, -1}, {-2, 3, -8},
        {2, 31, INT_MIN}, {2, 32, 0},  {3, 21, static_cast<int>(10460353203ll & 0xFFFFFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "^" + std::to_string(c.exponent));
        EXPECT_EQ(Helper::Power(c.number, c.exponent), c.result);
    }
}

TEST(Helper, ArithmeticAndComparisons) {
    EXPECT_EQ(Helper::Encode(3, 7), 307);
    // The first number counts hundreds and the second is added with its own sign: -300 + 7 = -293.
    // Decoding -307 gives both parts the negative sign.
    EXPECT_EQ(Helper::Encode(-3, 7), -293);
    EXPECT_EQ(Helper::Decode(307), std::make_pair(3, 7));
    EXPECT_EQ(Helper::Decode(-307), std::make_pair(-3, -7));
    EXPECT_FLOAT_EQ(Helper::CalcDistance(glm::vec2(0, 0), glm::vec2(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(Helper::CalcDistance(2.0f, -1.5f), 3.5f);
    EXPECT_EQ(Helper::GetDelta({5, 1}, {2, 3}), glm::vec2(3, -2));

    // The lower bound belongs to the range and the upper does not. Reversed bounds contain
    // nothing.
    EXPECT_FALSE(Helper::IsWithin(10, 0, 10));
    EXPECT_TRUE(Helper::IsWithin(0, 0, 10));
    EXPECT_FALSE(Helper::IsWithin(5, 10, 0));
    EXPECT_TRUE(Helper::IsWithin(9.99f, 0.0f, 10.0f));

    using V = std::vector<int>;
    EXPECT_TRUE(Helper::Is2ListEqualsInOrder(V{1, 2, 3}, V{1, 2, 3}));
    EXPECT_FALSE(Helper::Is2ListEqualsInOrder(V{1, 2, 3}, V{3, 2, 1}));
    // Two empty lists do not count as equal, so callers must handle that case themselves.
    EXPECT_FALSE(Helper::Is2ListEqualsInOrder(V{}, V{}));
    EXPECT_TRUE(Helper::Is2ListEqualsIgnoreOrder(V{1, 2, 3}, V{3, 2, 1}));
    // Without order, the lengths must match and the same values must occur, but repeats are not
    // counted: {1, 1, 2} matches {1, 2, 2}.
    EXPECT_TRUE(Helper::Is2ListEqualsIgnoreOrder(V{1, 1, 2}, V{1, 2, 2}));
    EXPECT_FALSE(Helper::Is2ListEqualsIgnoreOrder(V{1, 2}, V{1, 2, 2}));
    EXPECT_FALSE(Helper::Is2ListEqualsIgnoreOrder(V{1, 4}, V{1, 2}));
    EXPECT_FALSE(Helper::Is2ListEqualsIgnoreOrder(V{}, V{1}));
}

} // namespace
