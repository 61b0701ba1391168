/*
 * Pins down the rounding, clamping, formatting and container helpers with small tables of inputs
 * and expected results. The tests share no state and can run in any order. Many rows sit at the
 * edges: ties, negative numbers, NaN, overflow, zero steps and empty containers. Where a helper
 * also reports a problem, a log capture is created just before the call so that the message can be
 * checked.
 */
#include "foundation/oxbe/array_utils.h"
#include "foundation/oxbe/bool_utils.h"
#include "foundation/oxbe/float_utils.h"
#include "foundation/oxbe/int_utils.h"
#include "foundation/oxbe/string_utils.h"
#include "foundation/oxbe/vec_utils.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <list>

namespace {

using Oxbe::Float;
using Oxbe::Int;

// Serves two purposes below: as bad input to rounding and interpolation, and as the mark for a
// component that set must leave alone.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(OxbeInt, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, where std::round would
    // give 3 and 4. Values that no int can hold, NaN included, come back as INT_MIN.
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-0.5f, 0},       {0.5f, 0},
        {1.5f, 2}, {2.6f, 3}, {-3.5f, -4}, {1e10f, INT_MIN}, {kNaN, INT_MIN}};
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(Int::round(in), out);
    }
    // The flags pick the components to round: x goes to 2 while y keeps its 3.5.
    EXPECT_EQ(Oxbe::Vec2::round({2.5f, 3.5f}, true, false), glm::vec2(2.0f, 3.5f));
    EXPECT_EQ(Oxbe::Vec3::round({-2.5f, 0.5f, 1.5f}, true, true, true), glm::vec3(-2, 0, 2));
    EXPECT_EQ(Float::pow(2.0f, 0.5f), 1); // 1.414...
    EXPECT_EQ(Int::log(8, 2), 3);
    EXPECT_EQ(Int::log2(1024), 10);
    // Neither logarithm has a finite value, since log 0 is minus infinity and base 1 would divide
    // by log 1, which is 0. Both yield INT_MIN.
    EXPECT_EQ(Int::log(0, 2), INT_MIN);
    EXPECT_EQ(Int::log(5, 1), INT_MIN);
    EXPECT_EQ(Float::log2(6.0f), 3.0f); // 2.58 rounds to 3
}

TEST(OxbeInt, WholeNumberHelpers) {
    EXPECT_EQ(Int::floor(7, 5), 5);
    // With a step, floor cuts towards zero, so -7 gives -5 and not -10. The one-argument form
    // below does go down, from -0.5 to -1.
    EXPECT_EQ(Int::floor(-7, 5), -5);
    // Dividing INT_MIN by -1 overflows an int, so this pair has to be answered without performing
    // that division.
    EXPECT_EQ(Int::floor(INT_MIN, -1), INT_MIN);
    // A value between multiples moves up to the next one and an exact multiple stays. For -7 the
    // result is 0, which is what adding 5 - (-7 % 5) = 7 gives, as the C++ remainder keeps the
    // sign.
    EXPECT_EQ(Float::roundTo(7, 5), 10);
    EXPECT_EQ(Float::roundTo(10, 5), 10);
    EXPECT_EQ(Float::roundTo(-7, 5), 0);
    EXPECT_EQ(Float::roundTo(7, 0), 7);
    EXPECT_EQ(Int::floor(-0.5f), -1);
    EXPECT_EQ(Int::abs(-4), 4);
    // The true result, 2147483648, is one more than an int can hold, so it is held at INT_MAX.
    EXPECT_EQ(Int::abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Int::clamp(5, 0, 3), 3);
    EXPECT_EQ(Int::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Int::toInt(255), 255);
    engine::LogCapture log;
    // A step of 0 has no multiples: the input comes back unchanged and an error is logged.
    EXPECT_EQ(Int::floor(7, 0), 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "target 0"));
}

TEST(OxbeFloat, RealNumberHelpers) {
    EXPECT_EQ(Float::abs(-2.0f), 2.0f);
    EXPECT_EQ(Float::abs(0.0f), 0.0f);
    EXPECT_EQ(Float::floor(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(Float::floor(-7.0f, 5.0f), -5.0f);
    EXPECT_EQ(Float::roundTo(7.0f, 5.0f), 10.0f);
    EXPECT_EQ(Float::roundTo(10.0f, 5.0f), 10.0f);
    EXPECT_EQ(Float::roundTo(3.0f, 0.0f), 3.0f);
    EXPECT_EQ(Float::distance(3.0f, -1.0f), 4.0f);
    EXPECT_EQ(Float::pow(3.0f, 2), 9.0f);
    // Doubles beyond the float range are held at the largest finite float of the same sign and do
    // not become infinite.
    EXPECT_EQ(Float::toFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(Float::toFloat(-1e300), -std::numeric_limits<float>::max());
    EXPECT_EQ(Float::clamp(2.0f, 0.0f, 1.0f), 1.0f);
    // The factor is limited to 0..1, so -1 gives the start and 2 gives the end, while 0.25 gives
    // 10 + 0.25 * 10 = 12.5. NaN ends up at the end value.
    const std::pair<float, double> lerps[] = {
        {-1.0f, 10.0}, {0.25f, 12.5}, {2.0f, 20.0}, {kNaN, 20.0}};
    for (auto [t, out] : lerps) {
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(Float::Lerp(nullptr, 10.0, 20.0, t), out);
    }
}

TEST(OxbeFloat, GetDigitsYieldsEachDigit) {
    using D = std::vector<double>;
    // The sign and the fraction are dropped before splitting, so 45.9 yields 4 and 5 and is not
    // rounded to 46. Zero still yields one digit, while infinity yields none.
    const std::pair<double, D> cases[] = {{123, D{1, 2, 3}}, {1000, D{1, 0, 0, 0}},
                                          {7, D{7}},         {0, D{0}},
                                          {45.9, D{4, 5}},   {-306, D{3, 0, 6}}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(Float::GetDigits(in), out);
    }
    EXPECT_TRUE(Float::GetDigits(std::numeric_limits<double>::infinity()).empty());
}

TEST(OxbeVec, ComponentsChosenByFlags) {
    // NaN means "leave this component as it is", which keeps any real number, including 0, usable
    // as a new value.
    EXPECT_EQ(Oxbe::Vec2::set({1, 2}, kNaN, 3), glm::vec2(1, 3));
    EXPECT_EQ(Oxbe::Vec3::set({1, 2, 3}, 4, kNaN, kNaN), glm::vec3(4, 2, 3));
    EXPECT_EQ(Oxbe::Vec2::abs({-1, -2}, true, false), glm::vec2(1, -2));
    EXPECT_EQ(Oxbe::Vec2::neg({1, -2}, true, true), glm::vec2(-1, -2));
    EXPECT_EQ(Oxbe::Vec3::floor({1.5f, -1.5f, 2.5f}, true, true, false), glm::vec3(1, -2, 2.5f));
    EXPECT_EQ(Oxbe::Vec2::lerp({0, 0}, {10, 20}, 2.0f), glm::vec2(10, 20));
    EXPECT_EQ(Oxbe::Vec3::lerp({0, 0, 0}, {10, 20, 30}, 0.5f), glm::vec3(5, 10, 15));
    // One negative component is enough, and zero does not count as negative.
    EXPECT_TRUE(Oxbe::Vec3::isNegative({1, 1, -0.1f}));
    EXPECT_FALSE(Oxbe::Vec3::isNegative({0, 0, 0}));
    EXPECT_EQ(Oxbe::Vec3::clamp({-5, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), glm::vec3(0, 1, 0.5f));
}

TEST(OxbeBool, Tests) {
    EXPECT_TRUE(Oxbe::Bool::ColorCompare({0.51f, 0, 0, 1}, {0.59f, 0, 0, 1}, 10));
    EXPECT_FALSE(Oxbe::Bool::ColorCompare({0.51f, 0, 0, 1}, {0.61f, 0, 0, 1}, 10));
    // Depth is ignored: the x and y distance is about 1.41, inside radius 2, although z is 50
    // away. The comparison is strict, so a point exactly on the edge is outside.
    EXPECT_TRUE(Oxbe::Bool::insideCircle(2.0f, {0, 0, 0}, {1, 1, 50}));
    EXPECT_FALSE(Oxbe::Bool::insideCircle(1.0f, {0, 0, 0}, {1, 0, 0})); // on the edge
    int x = 0;
    std::vector<int> none;
    std::vector<int> some{1};
    // A plain value is never null, even when it is 0. A pointer counts as null when it is null or
    // when it points to an empty container.
    EXPECT_FALSE(Oxbe::Bool::nullPtr(x));
    EXPECT_TRUE(Oxbe::Bool::nullPtr(static_cast<int*>(nullptr)));
    EXPECT_TRUE(Oxbe::Bool::nullPtr(&none));
    EXPECT_FALSE(Oxbe::Bool::nullPtr(&some));
    int calls = 0;
    EXPECT_TRUE(Oxbe::Bool::nullPtr(static_cast<std::vector<int>*>(nullptr),
                                    std::function<void(bool)>([&](bool r) { calls += r; })));
    EXPECT_FALSE(Oxbe::Bool::nullPtr(x, std::function<void()>([&] { calls += 10; })));
    // The first callback adds its true result as 1 and the second adds 10 although its answer was
    // false. A total of 11 proves that both ran exactly once.
    EXPECT_EQ(calls, 11);
}

TEST(OxbeString, HexAndColourTags) {
    // Short results are padded to two lower-case digits, and longer ones are not cut.
    const std::pair<int, const char*> hex[] = {{0, "00"}, {10, "0a"}, {255, "ff"}, {4096, "1000"}};
    for (auto [v, text] : hex)
        EXPECT_EQ(Oxbe::String::toHex(v, ""), text);
    EXPECT_EQ(Oxbe::String::toHex(1, "!"), "01!");
    EXPECT_EQ(Oxbe::String::color("Init", glm::vec4(0, 0, 1, 1)), "<color=#0000ffff>Init</color>");
    // Half of 255 is 127.5, which becomes 128 or hex 80; plain truncation would give 7f.
    EXPECT_EQ(Oxbe::String::color("x", glm::vec4(0.5f, 0, 0, 1)), "<color=#800000ff>x</color>");
    EXPECT_EQ(Oxbe::String::color("x", glm::u8vec4(1, 2, 3, 255)), "<color=#010203ff>x</color>");
    EXPECT_EQ(Oxbe::String::color("x", "red"), "<color=#red>x</color>");
    EXPECT_EQ(Oxbe::String::getHexString(7, false), "07");
    EXPECT_EQ(Oxbe::String::getHexString(11, true), "b");
    // 16 does not fit in a single hex digit, so the result is empty.
    EXPECT_EQ(Oxbe::String::getHexString(16, false), "");
}

TEST(OxbeString, FormattingAndJoins) {
    EXPECT_EQ(Oxbe::String::format("Score {0}!", "7"), "Score 7!");
    EXPECT_EQ(Oxbe::String::format("{1}-{0}-{1} {{x}}", std::vector<std::string>{"a", "b"}),
              "b-a-b {x}");
    engine::LogCapture log;
    // Placeholders that cannot be filled stay in the text as written, whether the index is too
    // high or is not a number.
    EXPECT_EQ(Oxbe::String::format("{2} {x}", std::vector<std::string>{"a"}), "{2} {x}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no argument"));
    EXPECT_EQ(Oxbe::String::endline("a"), "a\n");
    EXPECT_EQ(Oxbe::String::insertBefore("a", "<"), "<a");
    EXPECT_EQ(Oxbe::String::insertAfter("a", ">"), "a>");
    EXPECT_EQ(Oxbe::String::insert("a", "<", ">"), "<a>");
}

TEST(OxbeArray, FillPickAndWalk) {
    std::vector<int> v{1, 2, 3};
    // Here clear overwrites the elements with the given value and keeps the length. It returns the
    // same vector, not a copy.
    EXPECT_EQ(&Oxbe::Array::clear(v, 9), &v);
    EXPECT_EQ(v, (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(Oxbe::Array::GetRandomElement(std::list<int>{5}), 5);
    // Repeated draws check the range only, not how evenly elements are picked, so chance cannot
    // fail the test.
    for (int i = 0; i < 20; ++i) {
        int pick = Oxbe::Array::GetRandomElement(std::vector<int>{1, 2, 3});
        EXPECT_TRUE(pick >= 1 && pick <= 3);
    }
    engine::LogCapture log;
    // With nothing to pick from, the element type's default value is returned and an error is
    // logged.
    EXPECT_EQ(Oxbe::Array::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "empty"));

    std::string walk;
    Oxbe::Array::forEach(std::vector<std::string>{"a", "b"},
                         [&](const std::string& s) { walk += s; });
    Oxbe::Array::forEach(std::vector<std::string>{"c", "d"},
                         [&](const std::string& s, int i) { walk += s + std::to_string(i); });
    // The callable's parameters choose the form: the first walk adds "ab" without indexes, the
    // second adds "c0d1" with indexes counted from 0.
    EXPECT_EQ(walk, "abc0d1");
}

} // namespace
