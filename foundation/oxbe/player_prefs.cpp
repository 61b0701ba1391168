/*
 * Keeps settings in one store per value type, all members of a single PlayerPrefs instance, and
 * turns them into JSON text and back. The static setters and getters first make sure the key
 * exists and then write or read it. ToJson runs each store through WriteStore and the Write
 * overloads; FromJson reverses this through ReadStore and Read. A new store must be added in both
 * of these, in the kStores list, and in Exists, DeleteKey and DeleteAll.
 */
#include "foundation/oxbe/player_prefs.h"

#include "foundation/oxbe/detail/json_values.h"
#include "foundation/oxbe/device.h"

#include "engine/log/log.h"

namespace Oxbe {
namespace PrefsType {

void LogCreatedKey(const std::string& key) {
    // Creation is logged only if the device's settings let Info through; the missing-key error
    // below has no such condition.
    if (Device::instance().Logs(LogType::Info))
        engine::Log::Info("[PlayerPrefs]Created key [" + key + "]");
}

void LogMissingKey(const std::string& key) {
    engine::Log::Error("[PlayerPrefs]Key not found [" + key + "]");
}

} // namespace PrefsType

namespace {

using detail::Json;

// One value's JSON form and its reading; each Read gives false for a value of
// the wrong kind, which makes the whole file unreadable (and so kept aside).
Json Write(std::uint16_t v) {
    return v;
}
Json Write(std::int16_t v) {
    return v;
}
Json Write(std::int32_t v) {
    return v;
}
Json Write(float v) {
    return detail::FloatValue(v);
}
Json Write(bool v) {
    return v;
}
Json Write(const std::string& v) {
    return v;
}
// Members are stored by name, so the order here is free, but the names must match those in the
// Read overload for the same type.
Json Write(const glm::quat& v) {
    return Json{{"x", Write(v.x)}, {"y", Write(v.y)}, {"z", Write(v.z)}, {"w", Write(v.w)}};
}
Json Write(const glm::vec2& v) {
    return Json{{"x", Write(v.x)}, {"y", Write(v.y)}};
}
Json Write(const glm::vec3& v) {
    return Json{{"x", Write(v.x)}, {"y", Write(v.y)}, {"z", Write(v.z)}};
}
// A vec4 is saved as a colour, hence r, g, b, a instead of x, y, z, w.
Json Write(const glm::vec4& v) {
    return Json{{"r", Write(v.x)}, {"g", Write(v.y)}, {"b", Write(v.z)}, {"a", Write(v.w)}};
}
Json Write(const PrefsType::Color32& v) {
    return Json{{"r", int(v.x)}, {"g", int(v.y)}, {"b", int(v.z)}, {"a", int(v.w)}};
}
// The reference's text is parsed and nested as real JSON, not as a quoted string. Text that does
// not parse is saved as null, and the parser's message is dropped.
Json Write(const PrefsType::ObjectReference& v) {
    std::string error;
    return engine::ParseJsonText<Json>(v.json, error).value_or(Json(nullptr));
}

template <class Int> bool ReadInt(const Json& j, Int& out) {
    // The limits of the target type are the accepted range, which keeps the cast below from
    // changing the number.
    auto w = detail::ReadWhole(j, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (!w)
        return false;
    out = static_cast<Int>(*w);
    return true;
}
bool Read(const Json& j, std::uint16_t& out) {
    return ReadInt(j, out);
}
bool Read(const Json& j, std::int16_t& out) {
    return ReadInt(j, out);
}
bool Read(const Json& j, std::int32_t& out) {
    return ReadInt(j, out);
}
bool Read(const Json& j, float& out) {
    auto f = detail::ReadFloat(j);
    if (f)
        out = *f;
    return f.has_value();
}
bool Read(const Json& j, bool& out) {
    // Only true and false are accepted; the numbers 0 and 1 count as the wrong kind.
    if (!j.is_boolean())
        return false;
    out = j.get<bool>();
    return true;
}
bool Read(const Json& j, std::string& out) {
    if (!j.is_string())
        return false;
    out = j.get<std::string>();
    return true;
}
// Members of a small value object; a missing member reads as zero.
template <class T, std::size_t N>
bool ReadMembers(const Json& j, const char* const (&names)[N], T* (&&slots)[N]) {
    if (!j.is_object())
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        *slots[i] = T{};
        // The slot was zeroed just before, so an absent name keeps 0, while a name with a bad
        // value fails the whole object. Reading {"x": 2} as a vec3 gives (2, 0, 0).
        auto it = j.find(names[i]);
        if (it != j.end() && !Read(*it, *slots[i]))
            return false;
    }
    return true;
}
// Naming the slots avoids relying on glm's own component order. An empty object reads as four
// zeros, which is not the identity rotation.
bool Read(const Json& j, glm::quat& v) {
    return ReadMembers<float, 4>(j, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}
bool Read(const Json& j, glm::vec2& v) {
    return ReadMembers<float, 2>(j, {"x", "y"}, {&v.x, &v.y});
}
bool Read(const Json& j, glm::vec3& v) {
    return ReadMembers<float, 3>(j, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
}
bool Read(const Json& j, glm::vec4& v) {
    return ReadMembers<float, 4>(j, {"r", "g", "b", "a"}, {&v.x, &v.y, &v.z, &v.w});
}
bool Read(const Json& j, PrefsType::Color32& v) {
    // Channels are read as int first so that the range test sees the real number; 300 cast
    // straight to a byte would become 44.
    int c[4] = {};
    if (!ReadMembers<int, 4>(j, {"r", "g", "b", "a"}, {&c[0], &c[1], &c[2], &c[3]}))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (c[i] < 0 || c[i] > 255)
            return false;
        v[i] = static_cast<std::uint8_t>(c[i]);
    }
    return true;
}
// Takes any JSON value and keeps its text, so this overload never fails.
bool Read(const Json& j, PrefsType::ObjectReference& v) {
    v.json = detail::Dump(j);
    return true;
}

// Keys and values become two parallel arrays: a store holding a = 3 is written as {"Keys": ["a"],
// "Values": [3]}. The cast hands Write a plain T even where a container yields a proxy element, as
// std::vector<bool> does.
template <class T> Json WriteStore(const PrefsType::KeyValuePair<T>& store) {
    Json values = Json::array();
    for (const auto& v : store.Values)
        values.push_back(Write(static_cast<const T&>(v)));
    return Json{{"Keys", store.Keys}, {"Values", std::move(values)}};
}

template <class T>
bool ReadStore(const Json& root, const char* name, PrefsType::KeyValuePair<T>& store,
               std::string& error) {
    // Cleared before anything is checked, so a store missing from the file ends up empty and not
    // with its earlier contents. After a failure it may hold the entries read so far.
    store.Clear();
    auto it = root.find(name);
    if (it == root.end())
        return true;
    // Sets the error and returns false in one step, so each check can return its result directly.
    auto fail = [&](const std::string& why) {
        error = std::string("store \"") + name + "\" " + why;
        return false;
    };
    if (!it->is_object())
        return fail("is not an object");
    // A missing list counts as empty; the size comparison at the end catches the case where only
    // one of the two lists has entries.
    if (auto keys = it->find("Keys"); keys != it->end()) {
        if (!keys->is_array())
            return fail("has no key list");
        for (const auto& k : *keys) {
            if (!k.is_string())
                return fail("has a key that is not a string");
            store.Keys.push_back(k.get<std::string>());
        }
    }
    if (auto values = it->find("Values"); values != it->end()) {
        if (!values->is_array())
            return fail("has no value list");
        for (const auto& jv : *values) {
            T v{};
            if (!Read(jv, v))
                return fail("has a value of the wrong type");
            store.Values.push_back(v);
        }
    }
    // Position alone ties a key to its value, so three keys with two values cannot be paired and
    // the store is refused.
    if (store.Keys.size() != store.Values.size())
        return fail("has " + std::to_string(store.Keys.size()) + " keys but " +
                    std::to_string(store.Values.size()) + " values");
    return true;
}

} // namespace

// The names written here are the ones FromJson looks up; renaming one makes that store read as
// empty.
std::string PlayerPrefs::ToJson() const {
    Json root = Json::object();
    // The object store's values have no saved form; its keys are written as the
    // serialiser would, and dropped on reading.
    root["Object"] = Json{{"Keys", Object.Keys}};
    root["Ushort"] = WriteStore(Ushort);
    root["Short"] = WriteStore(Short);
    root["Int"] = WriteStore(Int);
    root["Float"] = WriteStore(Float);
    root["Bool"] = WriteStore(Bool);
    root["String"] = WriteStore(String);
    root["Quaternion"] = WriteStore(Quaternion);
    root["Vector2"] = WriteStore(Vector2);
    root["Vector3"] = WriteStore(Vector3);
    root["Sprite"] = WriteStore(Sprite);
    root["Color"] = WriteStore(Color);
    root["Color32"] = WriteStore(Color32);
    return detail::Dump(root);
}

// Checks the text as a whole before touching any store, so a parse error, a non-object or a file
// with no known store leaves the current values alone.
bool PlayerPrefs::FromJson(std::string_view json, std::string& error) {
    auto root = detail::Parse(json, error);
    if (!root)
        return false;
    if (!root->is_object()) {
        error = "not a JSON object";
        return false;
    }
    static constexpr const char* kStores[] = {
        "Object",     "Ushort",  "Short",   "Int",    "Float", "Bool",   "String",
        "Quaternion", "Vector2", "Vector3", "Sprite", "Color", "Color32"};
    // One known name is enough, as ReadStore accepts absent stores.
    bool any = false;
    for (const char* name : kStores)
        any = any || root->contains(name);
    if (!any) {
        // Another file's JSON, not the store: taken as empty it would be lost.
        error = "none of the stores is there";
        return false;
    }
    // From here on the contents are replaced. The && chain stops at the first bad store: those
    // before it hold new values, those after it still hold their old ones, so a false result can
    // leave a mix.
    Object.Clear();
    return ReadStore(*root, "Ushort", Ushort, error) && ReadStore(*root, "Short", Short, error) &&
           ReadStore(*root, "Int", Int, error) && ReadStore(*root, "Float", Float, error) &&
           ReadStore(*root, "Bool", Bool, error) && ReadStore(*root, "String", String, error) &&
           ReadStore(*root, "Quaternion", Quaternion, error) &&
           ReadStore(*root, "Vector2", Vector2, error) &&
           ReadStore(*root, "Vector3", Vector3, error) &&
           ReadStore(*root, "Sprite", Sprite, error) && ReadStore(*root, "Color", Color, error) &&
           ReadStore(*root, "Color32", Color32, error);
}

// Set: make sure the key exists (with the type's zero), then write it.
// Get: make sure the key exists (with the caller's default), then read it.
void PlayerPrefs::SetObject(const std::string& key, std::any value) {
    auto& s = instance().Object;
    // The placeholder is an empty std::any, which Set replaces at once.
    s.InitKey(key, std::any{});
    s.Set(key, value);
}
std::any PlayerPrefs::GetObject(const std::string& key, std::any defaultValue) {
    auto& s = instance().Object;
    // The default is stored, not just returned, and the same holds for the getters below.
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetUshort(const std::string& key, std::uint16_t value) {
    auto& s = instance().Ushort;
    s.InitKey(key, 0);
    s.Set(key, value);
}
std::uint16_t PlayerPrefs::GetUshort(const std::string& key, std::uint16_t defaultValue) {
    auto& s = instance().Ushort;
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetShort(const std::string& key, std::int16_t value) {
    auto& s = instance().Short;
    s.InitKey(key, 0);
    s.Set(key, value);
}
std::int16_t PlayerPrefs::GetShort(const std::string& key, std::int16_t defaultValue) {
    auto& s = instance().Short;
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto& s = instance().Int;
    s.InitKey(key, 0);
    s.Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& s = instance().Int;
    // If "lives" is missing, GetInt("lives", 3) stores 3, so a later GetInt("lives", 5) returns 3.
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    auto& s = instance().Float;
    s.InitKey(key, 0.0f);
    s.Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& s = instance().Float;
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetBool(const std::string& key, bool value) {
    auto& s = instance().Bool;
    s.InitKey(key, false);
    s.Set(key, value);
}
bool PlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    auto& s = instance().Bool;
    s.InitKey(key, defaultValue);
    return s.Get(key);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto& s = instance().String;
    s.InitKey(key, std::string());
    s.Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& s = instance().String;
    s.InitKey(key, defaultValue);
    return s.Get(key);
}

// True if a store of any type has the key, so it does not tell which getter will find the value. A
// key that a getter created from its default counts too.
bool PlayerPrefs::Exists(const std::string& key) {
    auto& p = instance();
    return p.Object.HasKey(key) || p.Ushort.HasKey(key) || p.Short.HasKey(key) ||
           p.Int.HasKey(key) || p.Float.HasKey(key) || p.Bool.HasKey(key) || p.String.HasKey(key) ||
           p.Quaternion.HasKey(key) || p.Vector2.HasKey(key) || p.Vector3.HasKey(key) ||
           p.Sprite.HasKey(key) || p.Color.HasKey(key) || p.Color32.HasKey(key);
}

// Goes through all the stores because each type has its own keys: SetInt and SetFloat with the
// same key leave two separate entries, and both must go.
void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& p = instance();
    p.Object.Delete(key);
    p.Ushort.Delete(key);
    p.Short.Delete(key);
    p.Int.Delete(key);
    p.Float.Delete(key);
    p.Bool.Delete(key);
    p.String.Delete(key);
    p.Quaternion.Delete(key);
    p.Vector2.Delete(key);
    p.Vector3.Delete(key);
    p.Sprite.Delete(key);
    p.Color.Delete(key);
    p.Color32.Delete(key);
}

// Empties the stores in place; the instance itself stays, so references to it remain valid.
void PlayerPrefs::DeleteAll() {
    auto& p = instance();
    p.Object.Clear();
    p.Ushort.Clear();
    p.Short.Clear();
    p.Int.Clear();
    p.Float.Clear();
    p.Bool.Clear();
    p.String.Clear();
    p.Quaternion.Clear();
    p.Vector2.Clear();
    p.Vector3.Clear();
    p.Sprite.Clear();
    p.Color.Clear();
    p.Color32.Clear();
}

} // namespace Oxbe
