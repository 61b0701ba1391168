// The sound switch and the two sound players on a real (headless) audio system.
#include "shell_fixture.h"

#include "shell/audio_in_game.h"

#include "engine/audio/audio_listener.h"
#include "foundation/oxbe/game_saver.h"

namespace shell_test {
namespace {

// Needs only an audio system in a bare world; each test adds the sound player it wants, and
// ShellEnv resets the static sound switch around every test.
class Sounds : public ShellEnv {
protected:
    void SetUp() override {
        ShellEnv::SetUp();
        world.AddSystem<engine::AudioSystem>()->Init(true);
    }
    // Runs one frame after adding the player, so its start-up, including the decision to play the
    // home music, is over when the caller looks at it.
    Brimo::SoundManager* Shell() {
        auto* s = world.CreateObject("sound")->AddComponent<Brimo::SoundManager>(
            Brimo::ShellSoundTable());
        world.Frame(kFrame);
        return s;
    }
    static Brimo::Sound Row(const char* name, const char* clip, SFX sfx = SFX::None) {
        Brimo::Sound s;
        s.name = name;
        s.clip = clip;
        s.sfx = sfx;
        return s;
    }
    // Returns the source of the first row with the music's name, or null when the table has no
    // such row.
    engine::AudioSource* Music(Brimo::SoundManager* s) {
        for (auto& row : s->sounds)
            if (row.name == "BackgroundSound")
                return row.audio.get();
        return nullptr;
    }
    engine::World world;
};

TEST_F(Sounds, TheSwitchIsSavedMutesEveryPlayAndRestartsTheMusic) {
    Brimo::SoundManager* s = Shell();
    ASSERT_NE(Music(s), nullptr);
    EXPECT_TRUE(Music(s)->isPlaying()) << "the home music plays from the start";
    s->OnDisabledSound();
    EXPECT_FALSE(Music(s)->isPlaying());
    // The default passed here is true, so a false result can only come from the stored value.
    EXPECT_FALSE(Duvel_Utils::GameSaver::GetBoolean("sfx_settings", true));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    // With the switch off, neither a play by name nor one by SFX value may start a source.
    s->Play("BackgroundSound");
    s->Play(SFX::Button);
    EXPECT_FALSE(Music(s)->isPlaying());
    s->OnEnableSound();
    EXPECT_TRUE(Music(s)->isPlaying());
    EXPECT_LT(Music(s)->time(), 0.05f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(s->SfxAlive());
}

TEST_F(Sounds, TheStoredSwitchIsLoadedAtStart) {
    Duvel_Utils::GameSaver::SetBoolean("sfx_settings", false);
    // The switch is static and can be loaded before any player exists. That has to happen before
    // Shell(), whose frame would otherwise start the music.
    Brimo::SoundManager::LoadSettings();
    EXPECT_FALSE(Brimo::SoundManager::IsSFXAlive());
    Brimo::SoundManager* s = Shell();
    EXPECT_FALSE(Music(s)->isPlaying());
}

TEST_F(Sounds, MissingSoundsAreLoggedByName) {
    Brimo::SoundManager* s = Shell();
    auto* game = world.CreateObject("game")->AddComponent<Brimo::AudioInGame>(
        std::vector<Brimo::Sound>{Row("Hit", "hit")});
    s->Play("Nope");
    game->Play("Gone");
    // The only row has the default SFX::None, so nothing matches Win and the log must give the
    // name of the SFX value instead of a row's name.
    game->Play(SFX::Win);
    game->Play("Gone", 0.5f); // quiet by design
    EXPECT_TRUE(log().Contains("There is something wrong with sound: Nope!"));
    EXPECT_TRUE(log().Contains("There is something wrong with sound: Gone!"));
    EXPECT_TRUE(log().Contains("There is something wrong with sound: Win!"));
    EXPECT_EQ(game->GetAudioSourceByNameSound("Gone"), nullptr);
}

// Two rows share the name "Hit" with different clips; a lookup stops at the first, so sounds[0]
// plays and sounds[1] stays silent.
TEST_F(Sounds, TheGamePlayerPlaysTheFirstRowOfANameAndMuteOnlyMutes) {
    auto* game = world.CreateObject("game")->AddComponent<Brimo::AudioInGame>(
        std::vector<Brimo::Sound>{Row("Hit", "hit"), Row("Hit", "pop"), Row("Loop", "bell")});
    EXPECT_EQ(Brimo::AudioInGame::Instance(), game);
    game->Play("Hit");
    EXPECT_TRUE(game->sounds[0].audio->isPlaying());
    EXPECT_FALSE(game->sounds[1].audio->isPlaying());
    // The bool sets the source's mute flag and does not start it: false leaves "Loop" stopped,
    // true leaves it muted.
    game->Play("Loop", false);
    EXPECT_FALSE(game->sounds[2].audio->isPlaying());
    game->Play("Loop", true);
    EXPECT_TRUE(game->sounds[2].audio->mute());
    game->PlayImediately("Hit");
    EXPECT_LT(game->sounds[0].audio->time(), 0.05f);
    Brimo::SoundManager::sfxAlive = false;
    // Stops the earlier "Hit" first, so that a silent source after the next Play shows the switch
    // refused it. Looking up the source still works with the switch off.
    game->StopAll();
    game->Play("Hit");
    EXPECT_FALSE(game->sounds[0].audio->isPlaying());
    EXPECT_NE(game->GetAudioSourceByNameSound("Hit"), nullptr) << "whatever the switch";
}

} // namespace
} // namespace shell_test
