#pragma once
// The typed stores of PlayerPrefs: parallel key and value lists, one per value type.
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Oxbe::PrefsType {

// Logs "[PlayerPrefs]Created key [...]" when the device asks for info lines.
void LogCreatedKey(const std::string& key);
void LogMissingKey(const std::string& key);

template <class T> class KeyValuePair {
public:
    std::vector<std::string> Keys;
    std::vector<T> Values; // Values[i] belongs to Keys[i]

    void Clear() {
        Keys.clear();
        Values.clear();
    }

    // Removes the last position holding the key.
    void Delete(const std::string& key) {
        for (std::size_t i = Keys.size(); i-- > 0;) {
            if (Keys[i] == key) {
                Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(i));
                Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    bool HasKey(const std::string& key) const {
        for (const auto& k : Keys)
            if (k == key)
                return true;
        return false;
    }

    void InitKey(const std::string& key, const T& defaultValue) {
        if (HasKey(key))
            return;
        Keys.push_back(key);
        Values.push_back(defaultValue);
        LogCreatedKey(key);
    }

    // The value of the first position holding the key; a missing key is logged
    // and reads as a value-initialised T.
    T Get(const std::string& key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key)
                return Values[i];
        LogMissingKey(key);
        return T{};
    }

    // Writes every position holding the key; a missing key changes nothing.
    void Set(const std::string& key, const T& value) {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key)
                Values[i] = value;
    }
};

// An engine object reference as the file holds it (its JSON text). It means
// something only in the run that wrote it, so it is kept and written back
// unchanged, never resolved.
struct ObjectReference {
    std::string json;
    bool operator==(const ObjectReference&) const = default;
};

using Color32 = glm::u8vec4;

class ObjectPrefs : public KeyValuePair<std::any> {};
class UshortPrefs : public KeyValuePair<std::uint16_t> {};
class ShortPrefs : public KeyValuePair<std::int16_t> {};
class IntPrefs : public KeyValuePair<std::int32_t> {};
class FloatPrefs : public KeyValuePair<float> {};
class BoolPrefs : public KeyValuePair<bool> {};
class StringPrefs : public KeyValuePair<std::string> {};
class QuaternionPrefs : public KeyValuePair<glm::quat> {};
class Vector2Prefs : public KeyValuePair<glm::vec2> {};
class Vector3Prefs : public KeyValuePair<glm::vec3> {};
class SpritePrefs : public KeyValuePair<ObjectReference> {};
class ColorPrefs : public KeyValuePair<glm::vec4> {};
class Color32Prefs : public KeyValuePair<Color32> {};
class MaterialPrefs : public KeyValuePair<ObjectReference> {};

} // namespace Oxbe::PrefsType
