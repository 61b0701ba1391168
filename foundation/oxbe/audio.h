#pragma once
// Oxbe's own sound layer: an authored catalogue of clips by key
// ("resources/Audio"), two shared sources (sound effects, background music) made
// once by an AudioInitiator and kept across scene loads, and two saved switches
// (sound, music) that mute them and notify listening components.
//
//   {"audioList": [{"key": "0", "clip": "coin"}],
//    "soundSetting": {"volume": 0.8}, "musicSetting": {"loop": true}}
//
//   Oxbe::Audio::Play(Oxbe::AudioList{0}, 1.0f);
#include "foundation/oxbe/manager_singleton_oxbe.h"
#include "foundation/oxbe/scriptable_singleton.h"
#include "foundation/oxbe/serializable.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Oxbe {

// Catalogue keys without named values: a value's text is its decimal number.
enum class AudioList : int {};
std::string ToString(AudioList key);

// What the shared sources are set up with, in the order LoadSetting copies it.
struct AudioSetting {
    engine::AudioClip audioClip;
    // Mixer groups and the effect and reverb bypasses have no counterpart in our
    // mixer; they are carried so the record reads as authored.
    std::string output;
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = true;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float stereoPan = 0;
    float spatialBlend = 0;
    float preverbZoneMix = 1;
};

struct AudioInfo {
    std::string key;
    engine::AudioClip clip;

    // The key cleaned and spaced as words; empty for an empty key.
    std::string Title() const;
    // An empty key becomes the cleaned name of the clip; always true.
    bool AutoSetName();
};

class Audio : public ScriptableSingleton<Audio> {
public:
    static constexpr std::string_view defaultResourcePath = "Assets/Oxbe/Audio/Resources/";

    std::vector<AudioInfo> audioList;
    AudioSetting soundSetting;
    AudioSetting musicSetting;

    // Empty until an AudioInitiator has run.
    inline static engine::Handle<engine::AudioSource> soundEffect;
    inline static engine::Handle<engine::AudioSource> backgroundMusic;
    inline static engine::Event<bool> onSoundStateChanged;
    inline static engine::Event<bool> onMusicStateChanged;

    // The saved switches, file "(Oxbe.Audio+Data)".
    struct Data : Serializable<Data> {
        static std::string_view TypeFullName() { return "Oxbe.Audio+Data"; }
        bool enableMusic = true;
        bool enableSound = true;

    protected:
        void VisitFields(Fields& f) override;
    };

    void FromRecord(const nlohmann::json& record) override;
    // Makes "SOUND EFFECT" and "BACKGROUND MUSIC" in the current world.
    void OnInitialized() override;

    static void LoadSetting(engine::AudioSource& source, const AudioSetting& setting);
    // The first entry with that key, once on the sound-effect source; an unknown
    // key plays nothing and is logged.
    static void Play(AudioList key, float volume);

    static void LoadSoundState();
    static void LoadMusicState();
    static void ChangeSound(bool enabled);
    static void ToggleSound() { ChangeSound(!Data::instance().enableSound); }
    static void ChangeMusic(bool enabled);
    static void ToggleMusic() { ChangeMusic(!Data::instance().enableMusic); }

    // Letters, digits and spaces of `input` (an underscore first when it starts
    // with a digit, so the key is a valid name), without an s after a quote, then
    // without the spaces.
    static std::string GetKey(std::string_view input);
};

// The persistent manager that sets the catalogue up once per run.
class AudioInitiator : public ManagerSingletonOxbe<AudioInitiator> {
protected:
    void Awake() override;
};

} // namespace Oxbe

// Mutes the audio source on its object by the sound switch while enabled.
class AudioState : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSoundStateChanged(bool enabled);
    engine::AudioSource* _src = nullptr;
};

// Mutes the audio source on its object by the music switch while enabled.
class MusicState : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMusicStateChanged(bool enabled);
    engine::AudioSource* src = nullptr;
};
