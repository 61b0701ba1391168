/*
 * Builds clips from deliberately odd samples, channel counts and rates, and checks both the
 * repaired shape and the figures derived from it: frames, length, peak and 16-bit samples.
 */
#include "engine/audio/clip.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::audio {
namespace {

TEST(Clip, OddShapesAreCorrectedWithALogLine) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        int rate;
        int wantChannels;
        int wantRate;
        std::size_t wantFrames;
        const char* logged;
    } cases[] = {
        {"no channels", {0.1f, 0.2f}, 0, kSampleRate, 1, kSampleRate, 2, "0 channels"},
        {"bad rate", {0.1f}, 1, -5, 1, kSampleRate, 1, "rate -5"},
        {"partial frame", {0.1f, 0.2f, 0.3f}, 2, kSampleRate, 2, kSampleRate, 1, "partial frame"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const Clip clip("odd", c.samples, c.channels, c.rate);
        EXPECT_EQ(clip.channels(), c.wantChannels);
        EXPECT_EQ(clip.rate(), c.wantRate);
        // Frames count whole sets of channels: three samples in two channels make one frame, and
        // the leftover sample is dropped.
        EXPECT_EQ(clip.frames(), c.wantFrames);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    }
}

TEST(Clip, LengthPeakAndSixteenBitConversion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Clip clip("c", {0.0f, 0.5f, -1.0f, 1.5f, -2.0f, nan}, 2, 3);
    EXPECT_EQ(clip.frames(), 3u);
    EXPECT_DOUBLE_EQ(clip.length(), 1.0);
    EXPECT_FLOAT_EQ(clip.Peak(), 2.0f); // NaN was zeroed, not propagated
    // Scaling is by 32767 with rounding, so 0.5 gives 16383.5 and then 16384. Values beyond ±1
    // clamp here although Peak reports them unclamped, so -2.0 becomes -32767, not -32768.
    const std::vector<std::int16_t> want{0, 16384, -32767, 32767, -32767, 0};
    EXPECT_EQ(clip.ToInt16(), want);
}

} // namespace
} // namespace engine::audio
