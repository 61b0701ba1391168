/*
 * Drives a Mixer with generated tones and fixed frame times, then checks the state a game can read
 * back: playing, position, volume, pitch and logged warnings. Play returns a voice id, Update
 * moves time forward, and the queries look the voice up by that id. The fixture calls Init before
 * a test body runs, and the suite at the end runs the tests once headless and once asking for a
 * device. Expected frame counts can be worked out by hand as seconds times 60 divided by pitch.
 */
#include "engine/audio/mixer.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::audio {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The cast truncates, so the clip may be a fraction of a sample short of the requested time. The
// quiet sine content is irrelevant to the checks, which depend on the frame count and therefore on
// the length.
std::shared_ptr<const Clip> Tone(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = 0.25f * std::sin(0.05f * static_cast<float>(i));
    return std::make_shared<const Clip>("tone", std::move(s));
}

// Frames of kFrame until the voice stops; -1 if it outlives `limit` frames.
int FramesUntilStopped(Mixer& mixer, VoiceId id, int limit = 1000) {
    // Update comes before the check, so the result counts the updates needed: a voice with 0.05 s
    // left gives about 3. An id that has already ended gives 1, not 0, so callers confirm
    // beforehand that the voice is playing where that matters.
    for (int frame = 1; frame <= limit; ++frame) {
        mixer.Update(kFrame);
        if (!mixer.IsPlaying(id))
            return frame;
    }
    return -1;
}

// Every behaviour runs headless and, where the machine has one (the dummy
// driver counts), on a device: the state the game sees must be the same.
class MixerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The final 0 means no overwrite: a driver already chosen in the environment stays. The
        // variable has to be set before Init, which is where the device gets opened.
        setenv("SDL_AUDIODRIVER", "dummy", 0); // never a real speaker in tests
        // Capture starts before Init so that warnings raised while opening the device are seen. It
        // ends with SetUp, so tests that check the log make their own.
        LogCapture log;
        const bool headless = GetParam();
        const bool device = mixer.Init(headless);
        if (headless) {
            EXPECT_FALSE(device);
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        } else if (!device) {
            // No device at all on this machine: the fallback must have said why.
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "running without sound"));
        }
        EXPECT_EQ(mixer.HasDevice(), device);
    }

    // GoogleTest builds a new fixture for each test and parameter, so voices, ids and the master
    // volume do not carry over between tests.
    Mixer mixer;
};

// One second at pitch 2 lasts half a second, or 30 frames, and at pitch 0.5 it lasts 120. The
// tolerance of one frame covers rounding, since 1/60 has no exact float value and the error adds
// up over many updates.
TEST_P(MixerTest, OneShotLastsItsLengthOverPitch) {
    struct Case {
        double seconds;
        float pitch;
        int frames;
    } cases[] = {{1.0, 1.0f, 60}, {1.0, 2.0f, 30}, {1.0, 0.5f, 120}, {0.05, 1.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch);
        const VoiceId id = mixer.Play(Tone(c.seconds), 1.0f, c.pitch, false);
        ASSERT_NE(id, kNoVoice);
        EXPECT_TRUE(mixer.IsPlaying(id));
        EXPECT_NEAR(FramesUntilStopped(mixer, id), c.frames, 1);
        EXPECT_EQ(mixer.ActiveVoices(), 0); // reclaimed
    }
}

// Ten seconds take the half-second loop round about twenty times, so a position that merely grew
// would read near 10 instead of staying below 0.5. The one-shot of the same length shows that
// looping is what keeps a voice alive.
TEST_P(MixerTest, LoopPlaysUntilStoppedAndWrapsItsPosition) {
    const VoiceId loop = mixer.Play(Tone(0.5), 0.8f, 1.0f, true);
    const VoiceId shot = mixer.PlayOneShot(Tone(0.5), 0.5f);
    for (int i = 0; i < 600; ++i)
        mixer.Update(kFrame); // 10 s
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(shot));
    EXPECT_GE(mixer.Position(loop), 0.0);
    EXPECT_LT(mixer.Position(loop), 0.5);
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    mixer.Stop(loop); // twice is harmless
    mixer.Stop(kNoVoice);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

// After 30 frames half a second of the clip is left. At pitch 2 that takes a quarter of a second,
// hence 15 frames; a duration fixed when Play was called would give 30.
TEST_P(MixerTest, PitchChangeMidwayChangesTheTimeLeft) {
    const VoiceId id = mixer.Play(Tone(1.0));
    for (int i = 0; i < 30; ++i)
        mixer.Update(kFrame); // half played
    mixer.SetPitch(id, 2.0f);
    EXPECT_FLOAT_EQ(mixer.Pitch(id), 2.0f);
    EXPECT_NEAR(FramesUntilStopped(mixer, id), 15, 1);

    const VoiceId loop = mixer.Play(Tone(1.0), 1.0f, 1.0f, true);
    mixer.Update(0.25f);
    mixer.SetPitch(loop, 0.5f);
    mixer.Update(0.5f);
    // The position is in clip seconds: 0.25 at pitch 1 plus 0.5 times pitch 0.5 gives 0.5.
    // Recomputing the whole elapsed 0.75 s at the new pitch would wrongly give 0.375.
    EXPECT_NEAR(mixer.Position(loop), 0.5, 1e-6);
    EXPECT_TRUE(mixer.IsPlaying(loop));
}

TEST_P(MixerTest, VolumeMuteAndMasterAreKeptPerVoice) {
    const VoiceId a = mixer.Play(Tone(2.0), 0.6f);
    const VoiceId b = mixer.Play(Tone(2.0), 1.0f);
    mixer.SetMasterVolume(0.25f);
    mixer.Mute(a, true);
    mixer.SetVolume(b, 0.3f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.25f);
    EXPECT_TRUE(mixer.IsMuted(a));
    EXPECT_FLOAT_EQ(mixer.Volume(a), 0.6f); // muting keeps the volume for later
    EXPECT_FALSE(mixer.IsMuted(b));
    EXPECT_FLOAT_EQ(mixer.Volume(b), 0.3f);
    // A muted voice keeps time, so unmuting resumes where it would be.
    mixer.Update(1.0f);
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_NEAR(mixer.Position(a), 1.0, 1e-6);
    mixer.Mute(a, false);
    EXPECT_FALSE(mixer.IsMuted(a));

    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.25f); // a listener setting, not a voice's
    // Values of ended voices read as defaults, and setting them does nothing.
    mixer.SetVolume(a, 0.1f);
    // The default is 1, so neither the ignored 0.1 nor the earlier 0.6 shows through an id whose
    // voice has ended.
    EXPECT_FLOAT_EQ(mixer.Volume(a), 1.0f);
    EXPECT_FALSE(mixer.IsMuted(a));
}

// Finite values are clamped to the nearest limit, so volume 2 becomes 1 and pitch 9 becomes 4. NaN
// has no nearest limit and falls back to 1. The voice still plays in these cases, whereas a
// missing or empty clip yields kNoVoice.
TEST_P(MixerTest, OddValuesAreLoggedAndMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume;
        float pitch;
        float wantVolume;
        float wantPitch;
        const char* logged;
    } cases[] = {
        {2.0f, 1.0f, 1.0f, 1.0f, "volume 2"},     {-1.0f, 1.0f, 0.0f, 1.0f, "volume -1"},
        {nan, 1.0f, 1.0f, 1.0f, "volume is not"}, {1.0f, 0.0f, 1.0f, 0.1f, "pitch 0"},
        {1.0f, 9.0f, 1.0f, 4.0f, "pitch 9"},      {1.0f, nan, 1.0f, 1.0f, "pitch is not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture log;
        const VoiceId id = mixer.Play(Tone(0.5), c.volume, c.pitch);
        EXPECT_FLOAT_EQ(mixer.Volume(id), c.wantVolume);
        EXPECT_FLOAT_EQ(mixer.Pitch(id), c.wantPitch);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
        mixer.Stop(id);
    }

    LogCapture log;
    EXPECT_EQ(mixer.Play(nullptr), kNoVoice);
    EXPECT_EQ(mixer.Play(std::make_shared<const Clip>()), kNoVoice);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a clip"));
    mixer.SetMasterVolume(nan);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);

    const VoiceId id = mixer.Play(Tone(0.5));
    mixer.Update(-1.0f);
    mixer.Update(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "frame time"));
    EXPECT_TRUE(mixer.IsPlaying(id));
    // Negative and infinite frame times must add nothing. Had the infinite one been applied, the
    // half-second voice would have ended at once.
    EXPECT_DOUBLE_EQ(mixer.Position(id), 0.0);
}

// The loop is older than any of the 301 one-shots, so it would be the first to go if age alone
// decided. Looping voices have to be passed over when room is made under the limit of 128.
TEST_P(MixerTest, VoiceFloodEndsTheOldestOneShotsNotTheMusic) {
    const auto clip = Tone(1.0);
    const VoiceId music = mixer.Play(clip, 1.0f, 1.0f, true);
    const VoiceId firstShot = mixer.PlayOneShot(clip);
    VoiceId lastShot = kNoVoice;
    LogCapture log;
    for (int i = 0; i < 300; ++i)
        lastShot = mixer.PlayOneShot(clip);
    EXPECT_LE(mixer.ActiveVoices(), 128);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(firstShot));
    EXPECT_TRUE(mixer.IsPlaying(lastShot));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stopping the oldest"));
}

TEST_P(MixerTest, ShutdownEndsEverythingAndTheMixerCanStartAgain) {
    const VoiceId id = mixer.Play(Tone(1.0), 1.0f, 1.0f, true);
    mixer.Shutdown();
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_FALSE(mixer.HasDevice());
    // The restart is headless in both modes, so the second half of the test does not depend on the
    // machine having a device.
    mixer.Init(true);
    const VoiceId next = mixer.Play(Tone(0.1));
    EXPECT_NE(next, id); // ids are never reused
    EXPECT_NEAR(FramesUntilStopped(mixer, next), 6, 1);
}

// The parameter is the argument for Init, so true means headless. The lambda turns it into the
// readable suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Modes, MixerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Device"; });

} // namespace
} // namespace engine::audio
