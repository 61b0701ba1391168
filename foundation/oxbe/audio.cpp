/*
 * Plays catalogued clips and keeps two saved switches in step with the sources they mute.
 * FromRecord fills the catalogue and settings, and OnInitialized builds the two shared sources
 * from those settings, so the record has to be read first. A Change call stores its switch, and
 * the matching Load call mutes the shared source and raises an event that AudioState or MusicState
 * components answer by muting their own source. The shared sources and events are static, while
 * the clip list belongs to the singleton, and Play needs both.
 */
#include "foundation/oxbe/audio.h"

#include "foundation/oxbe/detail/key_text.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

namespace Oxbe {

std::string ToString(AudioList key) {
    return std::to_string(static_cast<int>(key));
}

std::string AudioInfo::Title() const {
    return key.empty() ? std::string{} : detail::SpaceCamelCase(Audio::GetKey(key));
}

// A key already set is kept, and with neither key nor clip nothing changes.
bool AudioInfo::AutoSetName() {
    if (key.empty() && clip)
        key = Audio::GetKey(clip->name());
    return true;
}

// The first character is tested before cleaning: "1 up" becomes "_1up".
std::string Audio::GetKey(std::string_view input) {
    const bool digitFirst = !input.empty() && input.front() >= '0' && input.front() <= '9';
    return (digitFirst ? "_" : "") + detail::StripKey(input);
}

void Audio::Data::VisitFields(Fields& f) {
    f.Field("enableMusic", enableMusic);
    f.Field("enableSound", enableSound);
}

namespace {

// Reads the members present; a member of the wrong kind keeps its default.
void ReadSetting(const nlohmann::json& j, AudioSetting& s, const char* which) {
    if (!j.is_object()) {
        engine::Log::Error(std::string("Oxbe.Audio: ") + which + " is not an object; defaults");
        return;
    }
    // A flag must be a JSON boolean, so 1 or "true" leaves the default in place.
    auto flag = [&](const char* name, bool& v) {
        if (auto it = j.find(name); it != j.end() && it->is_boolean())
            v = it->get<bool>();
    };
    auto number = [&](const char* name, float& v) {
        if (auto it = j.find(name); it != j.end() && it->is_number())
            v = it->get<float>();
    };
    if (auto it = j.find("audioClip"); it != j.end() && it->is_string())
        s.audioClip = engine::LoadClip(it->get<std::string>());
    if (auto it = j.find("output"); it != j.end() && it->is_string())
        s.output = it->get<std::string>();
    flag("mute", s.mute);
    flag("bypassEffects", s.bypassEffects);
    flag("bypassListenerEffects", s.bypassListenerEffects);
    flag("bypassReverbZones", s.bypassReverbZones);
    flag("playOnAwake", s.playOnAwake);
    flag("loop", s.loop);
    // Needs a JSON integer: 64 is taken, 64.0 leaves the default 128.
    if (auto it = j.find("priority"); it != j.end() && it->is_number_integer())
        s.priority = it->get<int>();
    number("volume", s.volume);
    number("pitch", s.pitch);
    number("stereoPan", s.stereoPan);
    number("spatialBlend", s.spatialBlend);
    number("preverbZoneMix", s.preverbZoneMix);
}

engine::AudioSource* MakeShared(engine::World& world, const char* name,
                                const AudioSetting& setting) {
    engine::Object* o = world.CreateObject(name);
    auto* source = o->AddComponent<engine::AudioSource>();
    Audio::LoadSetting(*source, setting);
    world.DontDestroyOnLoad(o);
    return source;
}

} // namespace

void Audio::FromRecord(const nlohmann::json& record) {
    if (auto it = record.find("audioList"); it != record.end() && it->is_array()) {
        for (const nlohmann::json& row : *it) {
            // The object test has to come first, because value() throws on any other kind of JSON.
            // The null default makes a missing key fail is_string() like a key of the wrong kind.
            if (!row.is_object() || !row.value("key", nlohmann::json()).is_string()) {
                engine::Log::Error("Oxbe.Audio: an audioList row without a key text is skipped");
                continue;
            }
            AudioInfo info;
            info.key = row["key"].get<std::string>();
            if (auto clip = row.find("clip"); clip != row.end() && clip->is_string())
                info.clip = engine::LoadClip(clip->get<std::string>());
            // A row without a clip text is still added, with a default clip. Rows keep the
            // record's order, which decides which of two equal keys Play finds.
            audioList.push_back(std::move(info));
        }
    }
    if (auto it = record.find("soundSetting"); it != record.end())
        ReadSetting(*it, soundSetting, "soundSetting");
    if (auto it = record.find("musicSetting"); it != record.end())
        ReadSetting(*it, musicSetting, "musicSetting");
}

void Audio::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    // Without a current world both handles keep their earlier value, and Play logs an error while
    // the sound handle is empty.
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    soundEffect = MakeShared(*world, "SOUND EFFECT", soundSetting)->handleAs<engine::AudioSource>();
    backgroundMusic =
        MakeShared(*world, "BACKGROUND MUSIC", musicSetting)->handleAs<engine::AudioSource>();
}

// The mute set here lasts until a Load call applies the saved switch to the same source.
void Audio::LoadSetting(engine::AudioSource& source, const AudioSetting& setting) {
    source.setClip(setting.audioClip);
    source.setMute(setting.mute);
    source.setPlayOnAwake(setting.playOnAwake);
    source.setLoop(setting.loop);
    source.setVolume(setting.volume);
    source.setPitch(setting.pitch);
}

void Audio::Play(AudioList key, float volume) {
    Audio* audio = instance();
    engine::AudioSource* source = soundEffect.get();
    if (!audio || !source) {
        engine::Log::Error("Oxbe.Audio: Play before an AudioInitiator set the sounds up");
        return;
    }
    // Matching is on the exact text: AudioList{3} finds the key "3" but not "03".
    const std::string text = ToString(key);
    for (const AudioInfo& info : audio->audioList)
        if (info.key == text) {
            source->PlayOneShot(info.clip, volume);
            return;
        }
    engine::Log::Warning("Oxbe.Audio: no sound with the key " + text);
}

namespace {
// The switch says enabled while the source wants mute, hence the negation. The event is raised
// even without a shared source, so listening components still follow the switch.
void Apply(const engine::Handle<engine::AudioSource>& source, bool enabled,
           const engine::Event<bool>& changed, const char* which) {
    if (engine::AudioSource* s = source.get())
        s->setMute(!enabled);
    else
        engine::Log::Error(std::string("Oxbe.Audio: the ") + which +
                           " source is not set up (no AudioInitiator yet)");
    if (!changed.Empty())
        changed.Invoke(enabled);
}
} // namespace

void Audio::LoadSoundState() {
    Apply(soundEffect, Data::instance().enableSound, onSoundStateChanged, "sound effect");
}

void Audio::LoadMusicState() {
    Apply(backgroundMusic, Data::instance().enableMusic, onMusicStateChanged, "music");
}

// The switch is stored first because LoadSoundState reads it back from Data.
void Audio::ChangeSound(bool enabled) {
    Data::instance().enableSound = enabled;
    LoadSoundState();
}

void Audio::ChangeMusic(bool enabled) {
    Data::instance().enableMusic = enabled;
    LoadMusicState();
}

void AudioInitiator::Awake() {
    ManagerSingletonOxbe::Awake();
    // Only the component recorded as instance calls Init; another initiator stops after the base
    // Awake.
    if (instance == this)
        Audio::Init();
}

} // namespace Oxbe

void AudioState::OnEnable() {
    Oxbe::Audio::onSoundStateChanged.Add(this, &AudioState::OnSoundStateChanged);
}

void AudioState::OnDisable() {
    Oxbe::Audio::onSoundStateChanged.Remove(this, &AudioState::OnSoundStateChanged);
}

void AudioState::OnSoundStateChanged(bool enabled) {
    // Looked up on the first change and, while none is found, again on each later one.
    if (!_src)
        _src = GetComponent<engine::AudioSource>();
    if (_src)
        _src->setMute(!enabled);
}

void MusicState::Start() {
    // Set before LoadMusicState, whose event runs OnMusicStateChanged; with src still null that
    // handler would do nothing.
    src = GetComponent<engine::AudioSource>();
    Oxbe::Audio::LoadMusicState();
}

void MusicState::OnEnable() {
    Oxbe::Audio::onMusicStateChanged.Add(this, &MusicState::OnMusicStateChanged);
}

void MusicState::OnDisable() {
    Oxbe::Audio::onMusicStateChanged.Remove(this, &MusicState::OnMusicStateChanged);
}

void MusicState::OnMusicStateChanged(bool enabled) {
    if (src)
        src->setMute(!enabled);
}
