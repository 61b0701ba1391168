#pragma once
// A scene's table of named sounds. Each entry gets its own audio source when the
// player wakes; the looping ones start on the first frame; games play and stop
// entries by name through the static instance. It never reads the sound switch:
// the shell silences it with the listener volume like every other sound.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

#include <string>
#include <string_view>
#include <vector>

// One entry of a sound table.
struct QuovSound {
    // Compared exactly (case matters).
    std::string name;
    engine::AudioClip clip;
    float volume = 1.0f;
    // Carried in the record; the source keeps the engine's default pitch.
    float pitch = 1.0f;
    // Copied to the source; looping entries also start by themselves.
    bool loop = false;
    // Carried in the record; not consulted.
    bool playAwake = false;
    // Made when the player wakes; not authored.
    engine::Handle<engine::AudioSource> source;
};

// Games may derive from it (with no members of their own) to give the object a type
// name of their own; the instance slot is shared with every subclass.
class QuovSoundManagement : public engine::Component {
public:
    QuovSoundManagement() = default;
    explicit QuovSoundManagement(std::vector<QuovSound> table) : sounds(std::move(table)) {}

    // Authored; the first entry with a name wins.
    std::vector<QuovSound> sounds;

    // The player that woke last (null once it is destroyed).
    static QuovSoundManagement* instance() { return instance_.get(); }

    // Starts (or restarts) the first entry with this name; an unknown name logs
    // "Sound: <name> is not found" and plays nothing.
    void Play(std::string_view name);
    // Stops that entry, with the same warning for an unknown name.
    void Stop(std::string_view name);

protected:
    // Subclasses that override these call the base first.
    void Awake() override;
    void Start() override;

private:
    engine::AudioSource* Find(std::string_view name);

    inline static engine::Handle<QuovSoundManagement> instance_;
};
