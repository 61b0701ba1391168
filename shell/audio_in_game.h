#pragma once
// The running game's sound table, played by sound name. One lives in each game's
// object tree and dies with it. Plays do nothing while the shell's sound switch is
// off, unless an operation says otherwise.
#include "shell/sound.h"

#include "foundation/utils/humble_singleton.h"

#include <string_view>
#include <vector>

namespace Brimo {

class AudioInGame : public Tools::HumbleSingleton<AudioInGame> {
public:
    AudioInGame() = default;
    // The table is given at construction so the sources exist when it wakes.
    explicit AudioInGame(std::vector<Sound> table) : sounds(std::move(table)) {}

    std::vector<Sound> sounds;

    void Play(std::string_view name);
    // Sets the volume and plays; a missing name plays nothing, silently.
    void Play(std::string_view name, float volume);
    // Only sets the mute state; starts nothing.
    void Play(std::string_view name, bool mute);
    // Restarts the sound from its beginning.
    void PlayImediately(std::string_view name);
    // Null for a missing name (whatever the switch).
    engine::AudioSource* GetAudioSourceByNameSound(std::string_view name);

    void Play(SFX sfx);
    void PlayPitch(SFX sfx, float pitch);
    // These two work whatever the switch.
    void Stop(SFX sfx);
    void StopAll();

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayOnStartRows();
};

} // namespace Brimo
