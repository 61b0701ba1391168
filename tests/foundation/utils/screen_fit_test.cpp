/*
 * Checks how the screen size picks a resolution tier and how the aspect ratio picks the canvas
 * match value. Both classes reach the camera and the display through function hooks, which the
 * tests fill with lambdas that supply an aspect and record what was applied, so no real screen is
 * involved.
 */
#include "foundation/utils/dynamic_resolution.h"
#include "foundation/utils/ratio_checker.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DynamicResolution, TierAndResolutionForTheScreen) {
    struct Case {
        int w, h;
        std::optional<int> tier;
        glm::ivec2 size;
    };
    // The applied size keeps the screen's shape. 600 by 1000 is 0.6, and at height 1024 the width
    // is 614.4, stored as 614. The last row is too small for a tier.
    const Case cases[] = {
        {1080, 2340, 0, {720, 1560}},  {600, 1000, 1, {614, 1024}},  {720, 1280, 1, {576, 1024}},
        {1440, 1440, 0, {1280, 1280}}, {500, 900, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Duvel_Utils::DynamicResolution resolution;
        // Stays empty unless the hook is called, which separates no change from a wrong size.
        std::optional<glm::ivec2> applied;
        resolution.cameraAspect = [&] { return static_cast<float>(c.w) / static_cast<float>(c.h); };
        resolution.setScreenResolution = [&](glm::ivec2 size, bool fullScreen) {
            EXPECT_TRUE(fullScreen);
            applied = size;
        };
        EXPECT_EQ(resolution.StartTier(c.w, c.h), c.tier);
        engine::LogCapture log;
        resolution.Start(c.w, c.h);
        if (!c.tier) {
            EXPECT_FALSE(applied);
            continue;
        }
        ASSERT_TRUE(applied);
        EXPECT_EQ(*applied, c.size);
        EXPECT_TRUE(log.Contains("Resolution Tier: " + std::to_string(*c.tier)));
    }
}

TEST(DynamicResolution, NoUsableAspectKeepsTheResolution) {
    Duvel_Utils::DynamicResolution resolution;
    bool applied = false;
    // No size can be derived from an aspect of 0, so even a valid tier must leave the resolution
    // alone and log a warning.
    resolution.cameraAspect = [] { return 0.0f; };
    resolution.setScreenResolution = [&](glm::ivec2, bool) { applied = true; };
    engine::LogCapture log;
    resolution.SetResolution(0);
    EXPECT_FALSE(applied);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "camera aspect"));
}

TEST(RatioChecker, MatchesWidthOnlyOnNarrowScreens) {
    struct Case {
        float aspect, match;
    };
    // The match is 0 only inside a band: 0.42 and 0.5 fall in it, while 0.41 and the values from
    // 0.5625 up give 1.
    const Case cases[] = {{0.41f, 1}, {0.42f, 0}, {0.5f, 0}, {0.5625f, 1}, {0.75f, 1}, {1.8f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        Glimmet::Utils::RatioChecker checker;
        // Neither possible result is -1, so a hook that is not called fails the check.
        float match = -1.0f;
        checker.uiCameraAspect = [&] { return c.aspect; };
        checker.setMatchWidthOrHeight = [&](float m) { match = m; };
        checker.CheckScalerOnEditor();
        EXPECT_EQ(match, c.match);
    }
}

} // namespace
