/*
 * Tests the sound table, a component that gives each named entry its own audio source and plays or
 * stops entries by name. Sources are set up as soon as the component is added, but looping entries
 * start with the first frame, so most tests run a frame before they look at playback. The newest
 * table is also reachable through a static instance, whatever its subclass. Clips are generated in
 * memory, so no sound files are needed.
 */
#include "foundation/quov/quov_sound_management.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::LogCapture;
using engine::LogLevel;

// Twenty of these frames make a third of a second, which the restart test relies on.
constexpr float kFrame = 1.0f / 60.0f;

// Builds a clip of constant samples. The default of one second is long enough that a sound started
// in a test has not run out when it is checked.
AudioClip Tone(const char* name, double seconds = 1.0) {
    std::vector<float> s(static_cast<std::size_t>(seconds * engine::audio::kSampleRate), 0.1f);
    return std::make_shared<const engine::audio::Clip>(name, std::move(s));
}

// A game's own table type, as the games that only rename the player declare it.
class GameSoundTable : public QuovSoundManagement {
public:
    using QuovSoundManagement::QuovSoundManagement;
};

class SoundTable : public ::testing::Test {
protected:
    // The audio system is in the world before any table is made, as the constructor runs ahead of
    // the test body.
    SoundTable() { world.AddSystem<engine::AudioSystem>(); }

    // The entries go in through the constructor, so the table is complete when the component
    // wakes.
    template <class T = QuovSoundManagement> T* Make(std::vector<QuovSound> table) {
        return world.CreateObject("Sounds")->AddComponent<T>(std::move(table));
    }
    static QuovSound Entry(std::string name, AudioClip clip, bool loop = false,
                           bool playAwake = false, float volume = 1.0f, float pitch = 1.0f) {
        QuovSound s;
        s.name = std::move(name);
        s.clip = std::move(clip);
        s.loop = loop;
        s.playAwake = playAwake;
        s.volume = volume;
        s.pitch = pitch;
        return s;
    }

    engine::World world;
};

// Music loops without playAwake and Btn has playAwake without looping, which separates the two
// flags: only loop decides what starts.
TEST_F(SoundTable, WakingGivesEachEntryItsOwnSourceAndStartsOnlyLoopsOnTheFirstFrame) {
    AudioClip music = Tone("music"), btn = Tone("btn"), ambient = Tone("ambient");
    auto* table = Make({Entry("Music", music, true, false, 0.4f, 2.5f),
                        Entry("Btn", btn, false, true, 0.8f, 0.5f), Entry("Empty", nullptr),
                        Entry("Ambient", ambient, true, true)});
    EXPECT_EQ(QuovSoundManagement::instance(), table);

    auto sources = table->object().GetComponents<AudioSource>();
    // The entry without a clip gets a source too, so sources and entries line up by index.
    ASSERT_EQ(sources.size(), 4u);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(table->sounds[i].name);
        const QuovSound& e = table->sounds[i];
        EXPECT_EQ(e.source.get(), sources[i]);
        EXPECT_EQ(sources[i]->clip(), e.clip);
        EXPECT_FLOAT_EQ(sources[i]->volume(), e.volume);
        EXPECT_EQ(sources[i]->loop(), e.loop);
        EXPECT_FLOAT_EQ(sources[i]->pitch(), 1.0f); // authored pitch is not applied
        EXPECT_FALSE(sources[i]->isPlaying());      // nothing before the first frame
    }

    world.Frame(kFrame);
    // In table order: Music and Ambient loop and play, Btn does not loop, and Empty has no clip.
    const bool expected[] = {true, false, false, true};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(table->sounds[i].name);
        EXPECT_EQ(sources[i]->isPlaying(), expected[i]);
    }
}

// Names are compared exactly, and of two entries with the same name the second is never reached.
TEST_F(SoundTable, PlayAndStopFindTheFirstExactNameAndWarnOtherwise) {
    auto* table =
        Make({Entry("Btn", Tone("first")), Entry("Btn", Tone("second")), Entry("Silent", nullptr)});
    world.Frame(kFrame);
    AudioSource* first = table->sounds[0].source.get();
    AudioSource* second = table->sounds[1].source.get();

    LogCapture log;
    table->Play("Btn");
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());

    // Playing again restarts from the beginning.
    for (int i = 0; i < 20; ++i)
        world.Frame(kFrame);
    // 20 frames of 1/60 s give about 0.33 s, so the position has clearly moved on before the
    // restart sets it to zero.
    EXPECT_GT(first->time(), 0.3f);
    table->Play("Btn");
    EXPECT_FLOAT_EQ(first->time(), 0.0f);

    table->Play("Silent"); // no clip: silent and quiet
    EXPECT_TRUE(log.lines().empty());

    // Other case, a trailing space and an empty name all count as unknown.
    for (const char* name : {"btn", "BTN", "Btn ", ""}) {
        SCOPED_TRACE(name);
        log.Clear();
        table->Play(name);
        table->Stop(name);
        // One line comes from Play and one from Stop; both use the same text.
        ASSERT_EQ(log.lines().size(), 2u);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, LogLevel::Warning);
            EXPECT_EQ(line.text, "Sound: " + std::string(name) + " is not found");
        }
        // Stopping a name that is nearly right must leave the running sound alone.
        EXPECT_TRUE(first->isPlaying());
    }

    table->Stop("Btn");
    EXPECT_FALSE(first->isPlaying());
}

// The instance is shared between the base type and its subclasses, so the game's table takes it
// over from the earlier one, which keeps its own sources.
TEST_F(SoundTable, TheNewestPlayerOwnsTheInstanceAcrossSubclasses) {
    auto* home = Make({Entry("Btn", Tone("home"))});
    auto* game = Make<GameSoundTable>({Entry("Btn", Tone("game"))});
    EXPECT_EQ(QuovSoundManagement::instance(), game);
    EXPECT_NE(game->TypeName().find("GameSoundTable"), std::string::npos);

    QuovSoundManagement::instance()->Play("Btn");
    EXPECT_TRUE(game->sounds[0].source->isPlaying());
    EXPECT_FALSE(home->sounds[0].source->isPlaying());

    // A destroyed player reads as absent rather than dangling.
    world.Destroy(&game->object());
    world.Frame(kFrame);
    // The earlier table still exists but does not get the instance back.
    EXPECT_EQ(QuovSoundManagement::instance(), nullptr);
}

TEST_F(SoundTable, ListenerVolumeIsTheGlobalSwitch) {
    auto* table = Make({Entry("Music", Tone("music"), true)});
    engine::AudioListener::SetVolume(0.0f); // the shell's sound switch turned off
    world.Frame(kFrame);
    table->Play("Music");
    // The table still plays; the listener volume is what keeps it inaudible.
    EXPECT_TRUE(table->sounds[0].source->isPlaying());
    // Muting reaches the mixer's master volume and leaves the state of the single sources as it
    // was.
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current()->mixer().MasterVolume(), 0.0f);
}

} // namespace
