/*
 * Tests the lean functions, free calls that create tweens on the current TweenEngine instead of
 * taking one as an argument. The fixture's engine is the current one, so its Run drives them and
 * its Count includes them. Marked callbacks land in events as name and time.
 */
#include "engine/tween/lean.h"

#include "engine/tween/tween_fixture.h"

namespace engine::testing_tween {
namespace {

using ::testing::ElementsAre;

using LeanTest = TweenFixture;

TEST_F(LeanTest, ValueRunsLinearlyOnTheSharedEngine) {
    float f = 0.0f;
    glm::vec4 colour(0.0f);
    lean::Value(2.0f, 4.0f, 1.0f, [&](float v) { f = v; }).OnComplete(Mark("f"));
    lean::Value(glm::vec4(1.0f), glm::vec4(0.1f, 0.2f, 0.3f, 0.0f), 1.0f,
                [&](glm::vec4 v) { colour = v; });
    EXPECT_EQ(engine.Count(), 2);
    Run(0.5);
    // Halfway from 2 to 4 with no easing: 2 + 2 * 0.5 = 3.
    EXPECT_FLOAT_EQ(f, 3.0f);
    Run(0.5);
    EXPECT_EQ(f, 4.0f);
    EXPECT_TRUE(colour == glm::vec4(0.1f, 0.2f, 0.3f, 0.0f));
    EXPECT_THAT(events, ElementsAre("f@1"));
}

TEST_F(LeanTest, DelayAndCancel) {
    int owner = 0;
    lean::Delay(0.5f, Mark("plain"));
    lean::Delay(0.5f, Mark("cancelled")).SetTarget(&owner);
    lean::Delay(0.5f, Mark("finished early")).SetTarget(&owner);
    Run(0.25);
    // A plain cancel drops both callbacks tied to the owner and returns how many it ended. The
    // delay without a target is untouched.
    EXPECT_EQ(lean::Cancel(&owner), 2);
    lean::Delay(0.5f, Mark("completed")).SetTarget(&owner);
    // With true, the callback runs at once, at 0.25 s and not at 0.75 s.
    EXPECT_EQ(lean::Cancel(&owner, true), 1);
    Run(1.0);
    EXPECT_THAT(events, ElementsAre("completed@0.25", "plain@0.5"));
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(LeanTest, MissingEngineOrCallbackIsLogged) {
    EXPECT_FALSE(lean::Value(0.0f, 1.0f, 1.0f, {}).IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without an update callback"));
    // Done last, because the check above needs a current engine to get as far as the missing
    // callback.
    TweenEngine::SetCurrent(nullptr);
    EXPECT_FALSE(lean::Delay(1.0f, [] {}).IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no current TweenEngine"));
}

} // namespace
} // namespace engine::testing_tween
