#pragma once
// Settings keyed by text, one store per value type, kept in the save file
// "(Oxbe.PlayerPrefs)" + file type. Changes stay in memory until a save moment.
// A Get of a missing key creates it with the default given.
#include "foundation/oxbe/prefs_type.h"
#include "foundation/oxbe/serializable.h"

#include <any>
#include <cstdint>
#include <string>

namespace Oxbe {

class PlayerPrefs : public Serializable<PlayerPrefs> {
public:
    static std::string_view TypeFullName() { return "Oxbe.PlayerPrefs"; }

    // In file order. `Object` is never saved: it reads back empty.
    PrefsType::ObjectPrefs Object;
    PrefsType::UshortPrefs Ushort;
    PrefsType::ShortPrefs Short;
    PrefsType::IntPrefs Int;
    PrefsType::FloatPrefs Float;
    PrefsType::BoolPrefs Bool;
    PrefsType::StringPrefs String;
    PrefsType::QuaternionPrefs Quaternion;
    PrefsType::Vector2Prefs Vector2;
    PrefsType::Vector3Prefs Vector3;
    PrefsType::SpritePrefs Sprite;
    PrefsType::ColorPrefs Color;
    PrefsType::Color32Prefs Color32;

    static void SetObject(const std::string& key, std::any value);
    static std::any GetObject(const std::string& key, std::any defaultValue = {});
    static void SetUshort(const std::string& key, std::uint16_t value);
    static std::uint16_t GetUshort(const std::string& key, std::uint16_t defaultValue = 0);
    static void SetShort(const std::string& key, std::int16_t value);
    static std::int16_t GetShort(const std::string& key, std::int16_t defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Across all thirteen stores.
    static bool Exists(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    std::string ToJson() const override;
    bool FromJson(std::string_view json, std::string& error) override;
};

} // namespace Oxbe
