/*
 * Plays clips through AudioSource in a world without a screen and checks when they start, stop and
 * end. MakeSource builds a speaker object, world.Frame moves time on by hand, and the mixer's
 * count of active voices shows whether sounds were really released, beside what the source itself
 * reports. The listener volume is static and shared by all sources, so the test that changes it
 * ends with it at full. The last test fills a real library and looks clips up by name.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Tests convert seconds to frames with this: 0.5 s is 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Makes a quiet sine with a peak of about 0.2. The number of samples is seconds times the sample
// rate, rounded down, so 0.5 s gives half a second's worth.
AudioClip Tone(double seconds, const char* name = "tone") {
    const auto frames = static_cast<std::size_t>(seconds * audio::kSampleRate);
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = 0.2f * std::sin(0.03f * static_cast<float>(i));
    return std::make_shared<const audio::Clip>(name, std::move(s));
}

// A headless world with an AudioSystem whose library stays empty (clips are made
// here), so no test pays for synthesising the whole library.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { system = world.AddSystem<AudioSystem>(); }

    // The source first wakes when the object is made active on the last step, so it already has
    // its clip and flags. With playOnAwake and a clip it is playing when this returns.
    AudioSource* MakeSource(AudioClip clip, bool playOnAwake, bool loop = false) {
        Object* o = world.CreateObject("speaker");
        o->SetActive(false); // set up before it wakes, as a template does
        auto* s = o->AddComponent<AudioSource>();
        s->setClip(std::move(clip));
        s->setPlayOnAwake(playOnAwake);
        s->setLoop(loop);
        o->SetActive(true);
        return s;
    }
    // Runs the world until the source stops and returns the number of that frame, counting from 1,
    // or -1 if it still plays after limit frames. Everything else in the world moves on too.
    int FramesWhilePlaying(AudioSource& s, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            world.Frame(kFrame);
            if (!s.isPlaying())
                return f;
        }
        return -1;
    }

    World world;
    AudioSystem* system = nullptr;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEachEnableAndDisableStops) {
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        AudioSource* s = MakeSource(Tone(1.0), playOnAwake);
        EXPECT_EQ(s->isPlaying(), playOnAwake);
        s->setEnabled(false);
        EXPECT_FALSE(s->isPlaying());
        // Enabling again counts as a new wake: with playOnAwake the clip starts once more, without
        // it the source stays silent.
        s->setEnabled(true);
        EXPECT_EQ(s->isPlaying(), playOnAwake);
        // Switching off the whole object must stop the sound just as disabling the component does.
        s->object().SetActive(false);
        EXPECT_FALSE(s->isPlaying());
        // Also leaves the mixer empty for the second round of the loop.
        EXPECT_EQ(system->mixer().ActiveVoices(), 0);
    }
}

TEST_F(AudioSourceTest, LengthLoopAndPitchRunOnUnscaledTime) {
    world.clock().timeScale = 0.0f; // a paused game still hears its sounds end
    // A 0.5 s clip takes 30 frames at 60 a second. Pitch 2 plays it twice as fast, so 15, and the
    // loop is still running after the 120 frames allowed below.
    struct Case {
        bool loop;
        float pitch;
        int frames; // -1: still playing at the limit
    } cases[] = {{false, 1.0f, 30}, {false, 2.0f, 15}, {true, 1.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " pitch " << c.pitch);
        AudioSource* s = MakeSource(Tone(0.5), false, c.loop);
        s->setPitch(c.pitch);
        s->Play();
        EXPECT_EQ(FramesWhilePlaying(*s, 120), c.frames);
        // The looping case never ends by itself, so its voice has to be stopped here.
        s->Stop();
    }
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShotsAlone) {
    AudioSource* s = MakeSource(Tone(1.0), false);
    s->Play();
    for (int i = 0; i < 30; ++i)
        world.Frame(kFrame);
    // 30 frames are 0.5 s; the tolerance is a little more than one frame, about 0.017 s.
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    s->PlayOneShot(Tone(2.0), 0.5f);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // One voice for the restarted clip and one for the one-shot. The clip's earlier voice is gone,
    // not layered under the new one.
    EXPECT_EQ(system->mixer().ActiveVoices(), 2);

    // The clip ends; the one-shot alone keeps the source playing.
    for (int i = 0; i < 70; ++i)
        world.Frame(kFrame);
    // 70 frames are about 1.17 s, past the end of the 1 s clip but not of the 2 s one-shot. time()
    // follows the clip alone and is back at 0.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(s->isPlaying());
    // Unlike Play, Stop ends the one-shots as well.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(system->mixer().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItAndDestroyingTheObjectStopsAll) {
    AudioSource* s = MakeSource(Tone(1.0), true);
    ASSERT_TRUE(s->isPlaying());
    // The new clip does not start by itself; Play has to be called again.
    s->setClip(Tone(1.0, "other"));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->state().clip, "other");

    s->Play();
    s->PlayOneShot(Tone(1.0));
    world.Destroy(&s->object());
    // From Destroy on, s must not be used, so only the mixer is asked, after a frame has run.
    world.Frame(kFrame);
    EXPECT_EQ(system->mixer().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, OddValuesAreClampedOrIgnored) {
    AudioSource* s = MakeSource(Tone(1.0), false);
    LogCapture log;
    // Finite volumes are pulled into 0..1 without a word: 2 becomes 1 and -1 becomes 0.
    s->setVolume(2.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    // A value that is not finite is ignored, not clamped: the volume stays at the 0 set before,
    // and the pitch below stays at 1.
    s->setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    s->setPitch(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(s->pitch(), 1.0f);
    // One for the NaN volume and one for the infinite pitch; the clamped volumes add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // A pitch outside what a voice can play is kept but played within range.
    s->setPitch(0.0f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
}

TEST_F(AudioSourceTest, SilentCasesSayWhyOnlyWhenItIsAFault) {
    {
        SCOPED_TRACE("no clip: silent, no log");
        AudioSource* s = MakeSource(nullptr, true);
        LogCapture log;
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(log.lines().empty());
    }
    {
        SCOPED_TRACE("disabled source");
        AudioSource* s = MakeSource(Tone(1.0), false);
        s->setEnabled(false);
        LogCapture log;
        s->Play();
        s->PlayOneShot(Tone(1.0));
        EXPECT_FALSE(s->isPlaying());
        // Play and PlayOneShot each log their own line.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    }
    {
        SCOPED_TRACE("world without an AudioSystem");
        World bare;
        Object* o = bare.CreateObject("speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->setClip(Tone(1.0));
        LogCapture log;
        s->Play();
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        // Two calls but one line: the missing system is reported once, not on each Play.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    }
}

TEST_F(AudioSourceTest, ListenerVolumeSilencesWithoutChangingState) {
    AudioSource* s = MakeSource(Tone(1.0), true, true);
    // Set on the listener, yet it reaches the mixer as its master volume. The source goes on
    // playing at zero.
    AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(system->mixer().MasterVolume(), 0.0f);
    world.Frame(kFrame);
    EXPECT_TRUE(s->isPlaying());

    LogCapture log;
    AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
    // NaN is refused with a warning and the last good volume, 0, stays.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // Clamped to 1, which also puts the shared volume back to full for the tests that follow.
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioLibrary, ClipsLoadByNameAndUnknownNamesAreLogged) {
    World world;
    auto* system = world.AddSystem<AudioSystem>();
    // Init returns false here, yet the library is filled, as the next check shows.
    EXPECT_FALSE(system->Init(true));
    ASSERT_GT(system->library().size(), 0u);
    const std::string known = system->library().Names().front();

    // LoadClip is given no system or library and still returns the same clip object as the
    // library.
    EXPECT_EQ(LoadClip(known), system->library().Get(known));
    LogCapture log;
    EXPECT_EQ(LoadClip("no such sound"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no such sound"));

    auto* s = world.CreateObject("speaker")->AddComponent<AudioSource>();
    s->setClip(std::string_view(known));
    EXPECT_EQ(s->clip(), system->library().Get(known));
    // An unknown name clears the clip instead of keeping the one set before, and logs the name.
    s->setClip(std::string_view("missing"));
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing"));
}

} // namespace
} // namespace engine
