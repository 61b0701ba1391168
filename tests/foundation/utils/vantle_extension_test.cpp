/*
 * Checks list shuffling, vector helpers and tweens that count a number into a text. The shuffle
 * test replays the algorithm on a copy of the generator, which fixes both the swaps and the order
 * of draws. The tween tests make their own engine the current one and advance it by hand, so
 * results do not depend on real time.
 */
#include "foundation/utils/dotween_extension.h"
#include "foundation/utils/list_extension.h"
#include "foundation/utils/vector_extension.h"

#include "engine/random/random.h"
#include "engine/tween/tween_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace Vantle::Extension;

TEST(ListExtension, ShufflesInPlaceWithFisherYatesOnTheRuntimeGenerator) {
    engine::Random::Runtime().Seed(5);
    // Copied after seeding and before the shuffle, so it yields the same numbers without advancing
    // the runtime generator.
    engine::Rng replay = engine::Random::Runtime();
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> expected = list;
    // Each round draws k from 0 to n - 1 and swaps that element with the last open one. Ten
    // elements take nine draws, the first from 0 to 9 and the last from 0 to 1. Drawing after the
    // decrement would leave out the case where an element stays in place.
    for (std::size_t n = expected.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(replay.Range(0, static_cast<int>(n)));
        --n;
        std::swap(expected[k], expected[n]);
    }
    ListExtension::Shuffle(list);
    EXPECT_EQ(list, expected);

    // Nothing to shuffle: nothing drawn.
    std::vector<int> empty, single = {4};
    // If the generator gives the same next number as this earlier copy, the two calls below drew
    // nothing.
    const engine::Rng before = engine::Random::Runtime();
    ListExtension::Shuffle(empty);
    ListExtension::Shuffle(single);
    engine::Rng after = engine::Random::Runtime();
    engine::Rng copy = before;
    EXPECT_EQ(after.Next(), copy.Next());
    EXPECT_EQ(single, std::vector<int>{4});
}

TEST(VectorExtension, MoveTowardsPullsHeightAndDepthFirst) {
    const glm::vec3 moved = VectorExtension::MoveTowards({0, 4, 0}, {10, 0, 0}, 0.05f);
    // Before the step, height 4 is pulled to 1.6. The step then follows (10, -1.6), of length
    // about 10.127, so x becomes about 0.0494 and y about 1.592.
    const glm::vec3 pulled(0, 1.6f, 0);
    const glm::vec3 dir = glm::vec3(10, 0, 0) - pulled;
    const glm::vec3 expected = pulled + dir / std::sqrt(dir.x * dir.x + dir.y * dir.y) * 0.05f;
    EXPECT_NEAR(moved.x, expected.x, 1e-5f);
    EXPECT_NEAR(moved.y, expected.y, 1e-5f);
    EXPECT_EQ(moved.z, 0.0f);
    // The remaining 0.01 is less than the step of 0.05, so the target itself is returned with no
    // overshoot.
    EXPECT_EQ(VectorExtension::MoveTowards({0, 0, 0}, {0.01f, 0, 0}, 0.05f),
              glm::vec3(0.01f, 0, 0));
    // Start and target coincide, so there is no direction to divide by; the target comes back even
    // with a negative step.
    EXPECT_EQ(VectorExtension::MoveTowards({1, 0, 0}, {1, 0, 0}, -1.0f), glm::vec3(1, 0, 0));
    EXPECT_EQ(VectorExtension::Add(glm::vec3(1, 2, 3), 1, 1, 1), glm::vec3(2, 3, 4));
    EXPECT_EQ(VectorExtension::Subtract(glm::vec2(1, 2), glm::vec2(3, 5)), glm::vec2(-2, -3));
}

TEST(VectorExtension, EqualsChecksOnlyTheChosenAxes) {
    const glm::vec3 a(1, 2, 3), b(1, 5, 3);
    // With no axis chosen the result is false, even for a vector compared with itself.
    EXPECT_FALSE(VectorExtension::EqualsExtension(a, a, false, false, false));
    EXPECT_TRUE(VectorExtension::EqualsExtension(a, b, true, false, true));
    EXPECT_FALSE(VectorExtension::EqualsExtension(a, b, false, true, false));
    // With no flags given, the differing y is enough to make the vectors unequal.
    EXPECT_FALSE(VectorExtension::EqualsExtension(a, b));
    EXPECT_TRUE(VectorExtension::EqualsExtension(a, a));
}

// The counting tweens on a tween engine of their own, stepped by hand.
class TextTweens : public ::testing::Test {
protected:
    // The tween helpers take no engine argument and work on the current one, so it has to be set
    // before a tween is made. TearDown clears it because this engine ends with the fixture.
    void SetUp() override { engine::TweenEngine::SetCurrent(&tweens); }
    void TearDown() override { engine::TweenEngine::SetCurrent(nullptr); }
    DOTweenExtension::TextSetter Label() {
        return [this](const std::string& t) { text = t; };
    }
    engine::TweenEngine tweens;
    std::string text = "unchanged";
};

TEST_F(TextTweens, StepsWriteTheValueTextUntilTheEnd) {
    DOTweenExtension::DOTextFloat(Label(), 0.0f, 1.0f, 1.0f, "%").SetEase(engine::Ease::Linear);
    // Creating a tween writes nothing; the first text appears with the first update.
    EXPECT_EQ(text, "unchanged");
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(text, "0.5%");
    // In total 1.1 s have passed for a tween of 1 s, and the value stops at its end instead of
    // reaching 1.1.
    tweens.Update(0.6f, 0.6f);
    EXPECT_EQ(text, "1.0%");

    DOTweenExtension::DOTextInt(Label(), 0, 40, 1.0f, " pts");
    // One step longer than the duration finishes the tween, so only the final text matters and the
    // easing has no influence.
    tweens.Update(2.0f, 2.0f);
    EXPECT_EQ(text, "40 pts");
    DOTweenExtension::DOTextInt(Label(), 5, 9, 1.0f);
    tweens.Update(2.0f, 2.0f);
    EXPECT_EQ(text, "9");
    // Five billion does not fit in 32 bits, so this fails if the value is narrowed on the way. The
    // function builds the whole text in place of a suffix.
    DOTweenExtension::DOTextLong(Label(), 0, 5000000000ll, 1.0f,
                                 [](std::int64_t v) { return "$" + std::to_string(v); });
    tweens.Update(2.0f, 2.0f);
    EXPECT_EQ(text, "$5000000000");
    DOTweenExtension::DOTextFloat(Label(), 0.0f, 2.5f, 1.0f);
    tweens.Update(2.0f, 2.0f);
    EXPECT_EQ(text, "2.5");
    // The double version keeps the second decimal of 0.25.
    DOTweenExtension::DOTextDouble(Label(), 0.0, 0.25, 1.0);
    tweens.Update(2.0f, 2.0f);
    EXPECT_EQ(text, "0.25");
}

TEST_F(TextTweens, MissingLabelMakesNoTween) {
    // An empty setter gives back an inactive tween, and the engine receives nothing to run.
    EXPECT_FALSE(DOTweenExtension::DOTextInt(nullptr, 0, 1, 1.0f).IsActive());
    EXPECT_EQ(tweens.Count(), 0);
}

} // namespace
