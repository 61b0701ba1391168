#pragma once
// A thin facade over Oxbe::PlayerPrefs; Delete also clears the engine's settings.
#include <any>
#include <cstdint>
#include <string>

namespace Duvel_Utils {

class GameSaver {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetBoolean(const std::string& key, bool value);
    static bool GetBoolean(const std::string& key, bool defaultValue);
    static void SetShort(const std::string& key, std::int16_t value);
    static std::int16_t GetShort(const std::string& key, std::int16_t defaultValue);
    static void SetUnsignedShort(const std::string& key, std::uint16_t value);
    static std::uint16_t GetUnsignedShort(const std::string& key, std::uint16_t defaultValue);

    template <class T> static void SetObject(const std::string& key, T value) {
        SetAny(key, std::any(std::move(value)));
    }
    // The stored value as T; a value of another type is logged and reads as T{}.
    template <class T> static T GetObject(const std::string& key) {
        std::any v = GetAny(key);
        if (const T* p = std::any_cast<T>(&v))
            return *p;
        if (v.has_value())
            LogWrongType(key);
        return T{};
    }

    static bool Exists(const std::string& key);
    // From the typed store and from the engine's settings store.
    static void Delete(const std::string& key);
    // Everything in both stores (consent, rating and all other settings too).
    static void Delete();

private:
    static void SetAny(const std::string& key, std::any value);
    static std::any GetAny(const std::string& key);
    static void LogWrongType(const std::string& key);
};

} // namespace Duvel_Utils
