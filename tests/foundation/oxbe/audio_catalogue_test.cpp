/*
 * Tests the sound catalogue and its two shared sources, one for effects and one for music, in a
 * small world. SetUp writes the catalogue file, lets Audio load it, puts generated clips into its
 * rows and adds the initiator that makes the sources. Switching sound or music then mutes the
 * matching shared source and, through static events, the components listening on other objects.
 * Because Audio's state is static and would carry over between tests, it is reset before and after
 * each one.
 */
#include "foundation/oxbe/save_fixture.h"

#include "foundation/oxbe/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AudioSource;
using engine::Object;
using engine::World;
using Oxbe::Audio;
using Oxbe::AudioList;

namespace {

// Makes a clip of kSampleRate / 2 constant samples, short enough that one frame of a full second
// runs past its end.
engine::AudioClip Tone(const char* name) {
    std::vector<float> s(static_cast<std::size_t>(engine::audio::kSampleRate / 2), 0.1f);
    return std::make_shared<const engine::audio::Clip>(name, std::move(s));
}

class AudioCatalogue : public oxbe_test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The reset comes before the first use of Audio::instance(), which reads the file written
        // below; a catalogue kept from an earlier test would hide it.
        Audio::Reset();
        world.AddSystem<engine::AudioSystem>();
        world.AddScene("next", nullptr);
        std::filesystem::create_directories(assets_ / "resources");
        // The rows cover a repeated key and a row without one; the repeated row is kept and only
        // the keyless one is skipped. The "loop" text is of the wrong kind on purpose.
        oxbe_test::WriteAll(assets_ / "resources" / "Audio.json", R"({
            "audioList": [{"key": "1"}, {"key": "2"}, {"key": "1"}, {"nokey": true}],
            "soundSetting": {"volume": 0.5, "loop": "yes"},
            "musicSetting": {"loop": true, "volume": 0.25}})");
        ASSERT_NE(Audio::instance(), nullptr);
        // Clips come from the engine's library by name; these are made here.
        coin = Tone("coin");
        jump = Tone("jump");
        Audio::instance()->audioList[0].clip = coin;
        Audio::instance()->audioList[1].clip = jump;
        Audio::instance()->audioList[2].clip = Tone("shadowed");
        // Added last, when the settings are loaded and the clips are in place, since the sources
        // take volume and loop from that catalogue.
        world.CreateObject("===Audio===")->AddComponent<Oxbe::AudioInitiator>();
    }
    void TearDown() override {
        // Listeners of this test's world must not outlive it in the shared events.
        Audio::onSoundStateChanged.Clear();
        Audio::onMusicStateChanged.Clear();
        Audio::Reset();
        SaveTest::TearDown();
    }
    // Raw pointers are enough for comparing identity across scene loads; the static handles in
    // Audio stay in charge.
    static AudioSource* Effects() { return Audio::soundEffect.get(); }
    static AudioSource* Music() { return Audio::backgroundMusic.get(); }

    World world;
    engine::AudioClip coin, jump;
};

TEST_F(AudioCatalogue, TheInitiatorMakesBothSharedSourcesOnceAndKeepsThem) {
    ASSERT_NE(Effects(), nullptr);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Effects()->name(), "SOUND EFFECT");
    EXPECT_EQ(Music()->name(), "BACKGROUND MUSIC");
    EXPECT_FLOAT_EQ(Effects()->volume(), 0.5f);
    EXPECT_FALSE(Effects()->loop()) << "a value of the wrong kind keeps its default";
    EXPECT_TRUE(Music()->loop());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.25f);
    EXPECT_EQ(Audio::instance()->audioList.size(), 3u) << "the row without a key is skipped";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "without a key"));
    AudioSource* effects = Effects();
    world.CreateObject("another")->AddComponent<Oxbe::AudioInitiator>();
    // Scene 0 is the "next" scene registered in SetUp. Neither a second initiator nor the load may
    // replace the source, so its address is compared.
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    EXPECT_EQ(Effects(), effects) << "made once, kept across scene loads";
}

TEST_F(AudioCatalogue, PlaysTheFirstEntryOfAKeyAndWarnsOnAnUnknownKey) {
    Audio::Play(AudioList{2}, 1.0f);
    EXPECT_TRUE(Effects()->isPlaying());
    EXPECT_FALSE(Music()->isPlaying()) << "sound effects play on their own source";
    // One long frame passes the end of the clip, which also leaves the source idle, so that the
    // unknown key below can be seen to start nothing.
    world.Frame(1.0f);
    EXPECT_FALSE(Effects()->isPlaying()) << "once, not looped";

    Audio::Play(AudioList{9}, 1.0f);
    EXPECT_FALSE(Effects()->isPlaying());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no sound with the key 9"));
}

TEST_F(AudioCatalogue, SwitchesMuteTheSharedSourcesAndEveryListener) {
    Object* radio = world.CreateObject("Radio");
    auto* radioSource = radio->AddComponent<AudioSource>();
    radio->AddComponent<MusicState>();
    Object* bell = world.CreateObject("Bell");
    auto* bellSource = bell->AddComponent<AudioSource>();
    auto* bellState = bell->AddComponent<AudioState>();
    // The new components get one frame before the first switch.
    world.Frame(1.0f / 60);

    struct Step {
        const char* what;
        void (*act)();
        bool music, sound;
    };
    // Each row holds the state expected after its action, and the rows build on each other: both
    // switches start on, so the first toggle turns music off and the second turns it on again. The
    // lambda captures nothing and so fits the plain function pointer.
    const Step steps[] = {
        {"music off", &Audio::ToggleMusic, false, true},
        {"music back on", &Audio::ToggleMusic, true, true},
        {"sound off", [] { Audio::ChangeSound(false); }, true, false},
        {"sound on", &Audio::ToggleSound, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(Music()->mute(), !s.music);
        EXPECT_EQ(radioSource->mute(), !s.music);
        EXPECT_EQ(Effects()->mute(), !s.sound);
        EXPECT_EQ(bellSource->mute(), !s.sound);
    }

    // A disabled AudioState ignores changes, and enabling it does not catch up.
    bellState->setEnabled(false);
    Audio::ChangeSound(false);
    EXPECT_FALSE(bellSource->mute());
    bellState->setEnabled(true);
    EXPECT_FALSE(bellSource->mute());
    // The switch is already off, so this call changes no state, yet the listener is told and mutes
    // now. Suppressing repeated notifications would break this.
    Audio::ChangeSound(false);
    EXPECT_TRUE(bellSource->mute());

    // The switches reach their file when saved.
    ASSERT_TRUE(Audio::Data::Save());
    // After the restart the values can only come from the saved file: sound was last turned off,
    // and music was left on.
    Restart();
    EXPECT_FALSE(Audio::Data::instance().enableSound);
    EXPECT_TRUE(Audio::Data::instance().enableMusic);
}

} // namespace
