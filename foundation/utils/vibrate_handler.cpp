/*
 * Keeps the vibration switch in vibrateAlive and passes it to and from a replaceable store. Store
 * and haptics live in one shared Hooks object, so hosts should set them before loading or
 * vibrating.
 */
#include "foundation/utils/vibrate_handler.h"

#include "engine/log/log.h"
#include "foundation/oxbe/player_prefs.h"

namespace Duvel_Utils {

// Built on first use, so the default store exists whichever call comes first.
VibrateHandler::Hooks& VibrateHandler::hooks() {
    static Hooks h;
    return h;
}

VibrateHandler::Store VibrateHandler::PlayerPrefsStore() {
    return Store{
        [](const std::string& key, bool defaultValue) {
            return Oxbe::PlayerPrefs::GetBool(key, defaultValue);
        },
        [](const std::string& key, bool value) { Oxbe::PlayerPrefs::SetBool(key, value); },
    };
}

void VibrateHandler::SetStore(Store store) {
    // Rejecting a half-filled store keeps the former one, which lets loading and saving call both
    // functions unchecked; calling an empty std::function throws.
    if (!store.getBool || !store.setBool) {
        engine::Log::Warning("VibrateHandler: incomplete store ignored");
        return;
    }
    hooks().store = std::move(store);
}

void VibrateHandler::SetHaptics(std::function<void()> lightImpact) {
    hooks().lightImpact = std::move(lightImpact);
}

void VibrateHandler::LoadSettings() {
    vibrateAlive = hooks().store.getBool(std::string(kSettingsKey), true);
}

void VibrateHandler::SaveSettings() {
    hooks().store.setBool(std::string(kSettingsKey), vibrateAlive);
}

void VibrateHandler::Vibrate() {
    if (!vibrateAlive)
        return;
    if (auto& impact = hooks().lightImpact)
        impact();
}

void VibrateHandler::StopVibrate() {
    // Set before saving, because SaveSettings writes the current flag.
    vibrateAlive = false;
    SaveSettings();
}

void VibrateHandler::OpenVibrate() {
    vibrateAlive = true;
    SaveSettings();
}

} // namespace Duvel_Utils
