/*
 * Passes typed settings calls straight to PlayerPrefs and holds no state of its own. Values of
 * other types travel as std::any: the templates in the header wrap and unwrap them, and SetAny and
 * GetAny carry them to the object store. Only the two Delete overloads also reach the engine's
 * settings.
 */
#include "foundation/oxbe/game_saver.h"

#include "foundation/oxbe/player_prefs.h"

#include "engine/log/log.h"
#include "engine/storage/prefs.h"

namespace Duvel_Utils {

using Oxbe::PlayerPrefs;

void GameSaver::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
// As with the other typed getters, a missing key is created with defaultValue, so a read can
// change the store and make Exists true afterwards.
int GameSaver::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void GameSaver::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
std::string GameSaver::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void GameSaver::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
float GameSaver::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void GameSaver::SetBoolean(const std::string& key, bool value) {
    PlayerPrefs::SetBool(key, value);
}
bool GameSaver::GetBoolean(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetBool(key, defaultValue);
}
void GameSaver::SetShort(const std::string& key, std::int16_t value) {
    PlayerPrefs::SetShort(key, value);
}
std::int16_t GameSaver::GetShort(const std::string& key, std::int16_t defaultValue) {
    return PlayerPrefs::GetShort(key, defaultValue);
}
void GameSaver::SetUnsignedShort(const std::string& key, std::uint16_t value) {
    PlayerPrefs::SetUshort(key, value);
}
std::uint16_t GameSaver::GetUnsignedShort(const std::string& key, std::uint16_t defaultValue) {
    return PlayerPrefs::GetUshort(key, defaultValue);
}

void GameSaver::SetAny(const std::string& key, std::any value) {
    PlayerPrefs::SetObject(key, std::move(value));
}
std::any GameSaver::GetAny(const std::string& key) {
    return PlayerPrefs::GetObject(key);
}
// Reached from GetObject only when a value is present but its type differs; an empty one gives T{}
// without a log.
void GameSaver::LogWrongType(const std::string& key) {
    engine::Log::Error("GameSaver: object \"" + key + "\" holds another type");
}

// Looks only in the typed stores, so a key held just by the engine's settings reads as absent,
// although Delete would remove it there.
bool GameSaver::Exists(const std::string& key) {
    return PlayerPrefs::Exists(key);
}

void GameSaver::Delete(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
    engine::Prefs::Shared().DeleteKey(key);
}

void GameSaver::Delete() {
    PlayerPrefs::DeleteAll();
    engine::Prefs::Shared().DeleteAll();
}

} // namespace Duvel_Utils
