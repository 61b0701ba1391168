#pragma once
// The game's own sound table, played by sound name ("MovePlayer", "SpeedUp",
// "BombUp", "ScaleUp"). Each entry gets an audio source when the table wakes,
// with the entry's clip, volume and loop flag. Starting a sound obeys the shell's
// sound switch; stopping, muting and volume work whatever it says.
#include "foundation/quov/quov_sound_management.h"
#include "foundation/utils/humble_singleton.h"

#include <string_view>
#include <vector>

class PFSoundManagement : public Tools::HumbleSingleton<PFSoundManagement> {
public:
    PFSoundManagement() = default;
    explicit PFSoundManagement(std::vector<QuovSound> table) : sounds(std::move(table)) {}

    std::vector<QuovSound> sounds;

    // The table that woke last; null when there is none (no error line).
    static PFSoundManagement* instance();

    // First entry with the name. An unknown name logs "Sound: <name> is not found".
    void Play(std::string_view name);
    // These do nothing for an unknown name.
    void Stop(std::string_view name);
    void SetVolume(std::string_view name, float volume);
    void Mute(std::string_view name, bool mute);
    bool IsPlaying(std::string_view name);
    void StopAll();

protected:
    void Awake() override;

private:
    engine::AudioSource* Find(std::string_view name);
};
