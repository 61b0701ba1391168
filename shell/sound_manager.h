#pragma once
// The shell's persistent sound player: interface effects by shell sound id, the
// home music by name, and the sound switch ("sfx_settings" in the typed store),
// which mutes every sound of the system: each play checks it and the listener
// volume follows it.
#include "shell/sound.h"

#include "foundation/utils/persistent_singleton.h"

#include <string_view>
#include <vector>

namespace Brimo {

class SoundManager : public Tools::PersistentSingleton<SoundManager> {
public:
    static constexpr const char* SFX_SETTINGS_KEY = "sfx_settings";

    // The switch; true until loaded.
    static inline bool sfxAlive = true;

    SoundManager() = default;
    explicit SoundManager(std::vector<Sound> table) : sounds(std::move(table)) {}

    std::vector<Sound> sounds;

    static void LoadSettings();
    static void SaveSettings();
    static bool IsSFXAlive() { return sfxAlive; }
    // Reloads the switch, then answers it.
    bool SfxAlive() const;

    void OnEnableSound();
    void OnDisabledSound();

    void Play(SFX sfx);
    void Play(std::string_view name);
    void StopSound(std::string_view name);
    void PlayPitch(SFX sfx, float pitch);
    void Stop(SFX sfx);
    void StopAll();

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayOnStartRows();
};

} // namespace Brimo
