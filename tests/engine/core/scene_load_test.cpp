// Scene loads over frames: the progress a loader sees, activation held back
// until released, a later load replacing an earlier one, an unknown name.
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneLoadOverFrames, ProgressClimbsToNineTenthsAndWaitsForTheRelease) {
    engine::World w;
    w.MakeCurrent();
    w.AddScene("A", {});
    w.AddScene("B", {});
    w.LoadScene("A");
    w.Frame(1.0f / 60);
    engine::LogCapture log;
    EXPECT_EQ(w.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene named Nowhere"));

    auto load = w.LoadSceneAsync("B");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        seen.push_back(load->progress());
        w.Frame(1.0f / 60);
    }
    EXPECT_NEAR(seen[1], 0.3f, 1e-5f);
    EXPECT_NEAR(seen[2], 0.6f, 1e-5f);
    EXPECT_EQ(seen.back(), 0.9f);
    EXPECT_EQ(w.activeScene().name, "A") << "held back";
    EXPECT_FALSE(load->isDone());
    load->allowSceneActivation = true;
    w.Frame(1.0f / 60);
    EXPECT_EQ(w.activeScene().name, "A") << "the frame of the release is drawn first";
    w.Frame(1.0f / 60);
    EXPECT_EQ(w.activeScene().name, "B");
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);

    // A plain load asked later wins over a pending one.
    auto again = w.LoadSceneAsync("A");
    w.LoadScene("B");
    for (int i = 0; i < 6; ++i)
        w.Frame(1.0f / 60);
    EXPECT_EQ(w.activeScene().name, "B");
    EXPECT_FALSE(again->isDone());
}

} // namespace
