#pragma once
// The game-wide vibration switch. Vibrate() is the only way game code vibrates,
// and does nothing while the switch is off. The switch is kept as the bool
// "vibrate_settings" of the typed store (Oxbe::PlayerPrefs unless replaced).
#include <functional>
#include <string>
#include <string_view>

namespace Duvel_Utils {

class VibrateHandler {
public:
    static constexpr std::string_view kSettingsKey = "vibrate_settings";

    // Read directly by the settings panels and some games.
    static inline bool vibrateAlive = true;

    // Where the switch is kept; both functions must be set.
    struct Store {
        std::function<bool(const std::string& key, bool defaultValue)> getBool;
        std::function<void(const std::string& key, bool value)> setBool;
    };
    // The typed store of Oxbe::PlayerPrefs.
    static Store PlayerPrefsStore();
    // Replaces the store (tests, or a host with its own settings).
    static void SetStore(Store store);
    // The light impact of the platform's haptics; none: vibrating does nothing.
    static void SetHaptics(std::function<void()> lightImpact);

    // vibrateAlive = the stored switch, on by default.
    static void LoadSettings();
    static void SaveSettings();
    // One light impact while the switch is on.
    static void Vibrate();
    static bool IsVibrateAlive() { return vibrateAlive; }
    // Switch off / on, and save.
    static void StopVibrate();
    static void OpenVibrate();

private:
    struct Hooks {
        Store store = PlayerPrefsStore();
        std::function<void()> lightImpact;
    };
    static Hooks& hooks();
};

} // namespace Duvel_Utils
